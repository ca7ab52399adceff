#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CDocument;
class CMDIChildWnd;
class CView;

// Ties one document type to its resource number (menu, icon, document strings)
// and to the classes of its document, child frame and view, which it creates
// for File New and File Open. It owns the open documents of its type.
class CDocTemplate
{
public:
    // The fields of the document strings (the string of the resource number),
    // separated by '\n' in this order.
    enum EDocString
    {
        windowTitle,
        docName,        // base name of new documents; empty: "Untitled"
        fileNewName,
        filterName,     // "DIzavavi CFG files (*.CFG)"
        filterExt,      // ".CFG"
        regFileTypeId,
        regFileTypeName,
    };

    using DocumentFactory = std::function<std::unique_ptr<CDocument>()>;
    using FrameFactory = std::function<std::unique_ptr<CMDIChildWnd>()>;
    using ViewFactory = std::function<std::unique_ptr<CView>()>;

    CDocTemplate(unsigned nIDResource, DocumentFactory fnDocument, FrameFactory fnFrame,
                 ViewFactory fnView);
    ~CDocTemplate();
    CDocTemplate(const CDocTemplate&) = delete;
    CDocTemplate& operator=(const CDocTemplate&) = delete;

    unsigned GetResourceID() const { return m_nIDResource; }
    // One field of the document strings; empty when the string or the field is missing.
    std::string GetDocString(EDocString eIndex) const;
    // The title of a new document: the base name, or "Untitled" without one.
    std::string GetDefaultTitle() const;

    std::unique_ptr<CDocument> CreateNewDocument() const;
    std::unique_ptr<CMDIChildWnd> CreateNewFrame() const;
    std::unique_ptr<CView> CreateNewView() const;

    // --- the open documents of this type, in the order they were opened
    CDocument& AddDocument(std::unique_ptr<CDocument> pDocument);
    // Destroys the document (its DeleteContents runs in its destructor).
    void RemoveDocument(CDocument* pDocument);
    std::vector<CDocument*> GetDocuments() const;
    bool HasDocument(const CDocument* pDocument) const;

private:
    unsigned m_nIDResource;
    DocumentFactory m_fnDocument;
    FrameFactory m_fnFrame;
    ViewFactory m_fnView;
    std::vector<std::unique_ptr<CDocument>> m_documents;
};
