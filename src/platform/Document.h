#pragma once
#include <string>
#include <vector>

class CView;

// A document: data of one file, shown by any number of views. It knows its path,
// its title and whether it holds unsaved changes.
class CDocument
{
public:
    CDocument();
    virtual ~CDocument();
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    const std::string& GetPathName() const { return m_strPathName; }
    // Sets the path and, from its file name, the title.
    void SetPathName(const std::string& strPathName);
    const std::string& GetTitle() const { return m_strTitle; }
    void SetTitle(const std::string& strTitle) { m_strTitle = strTitle; }

    bool IsModified() const { return m_bModified; }
    virtual void SetModifiedFlag(bool bModified = true) { m_bModified = bModified; }

    void AddView(CView* pView);
    void RemoveView(CView* pView);
    const std::vector<CView*>& GetViews() const { return m_views; }
    // Tells every view but pSender to refresh what lHint names (0: everything).
    void UpdateAllViews(unsigned long lHint, CView* pSender = nullptr);

    // Empties the document's data.
    virtual void DeleteContents() {}
    // Starts an empty, unmodified document.
    virtual bool OnNewDocument();
    // Reads the file; file errors leave as CFileException.
    virtual bool OnOpenDocument(const std::string& strPathName);
    // Writes the file; file errors leave as CFileException. File Save and Save
    // As go through CWinApp::DoSave, which reports them.
    virtual bool OnSaveDocument(const std::string& strPathName);

private:
    std::string m_strPathName;
    std::string m_strTitle;
    bool m_bModified = false;
    std::vector<CView*> m_views;
};
