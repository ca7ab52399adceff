/*
 * Creates the parts of one document type through the three factories and keeps its open documents.
 * The factories only hand out new objects; a document joins the list, and passes into the
 * template's ownership, when it is given to AddDocument. From then on other code holds plain
 * pointers, which end with RemoveDocument or with the template itself.
 */
#include "platform/DocTemplate.h"

#include "platform/Document.h"
#include "platform/MDIChildWnd.h"
#include "platform/StringTable.h"
#include "platform/View.h"
#include "res/StringIds.h"

#include <algorithm>

CDocTemplate::CDocTemplate(unsigned nIDResource, DocumentFactory fnDocument, FrameFactory fnFrame,
                           ViewFactory fnView)
    : m_nIDResource(nIDResource), m_fnDocument(std::move(fnDocument)), m_fnFrame(std::move(fnFrame)),
      m_fnView(std::move(fnView))
{
}

// Defined here because destroying the document list needs the complete CDocument, which the header
// only declares.
CDocTemplate::~CDocTemplate() = default;

// Skips eIndex line breaks, then takes the text up to the next one or to the end. With "A\nB\nC"
// and index 1, nStart becomes 2 and nEnd 3, which gives "B"; index 3 finds no third break and
// gives an empty string.
std::string CDocTemplate::GetDocString(EDocString eIndex) const
{
    const std::string strStrings = LoadString(m_nIDResource);
    std::size_t nStart = 0;
    for (int i = 0; i < eIndex; ++i)
    {
        nStart = strStrings.find('\n', nStart);
        if (nStart == std::string::npos)
            return std::string();
        ++nStart;
    }
    std::size_t nEnd = strStrings.find('\n', nStart);
    return strStrings.substr(nStart, nEnd == std::string::npos ? std::string::npos : nEnd - nStart);
}

std::string CDocTemplate::GetDefaultTitle() const
{
    std::string strName = GetDocString(docName);
    return strName.empty() ? LoadString(IDS_UNTITLED) : strName;
}

std::unique_ptr<CDocument> CDocTemplate::CreateNewDocument() const
{
    return m_fnDocument();
}

std::unique_ptr<CMDIChildWnd> CDocTemplate::CreateNewFrame() const
{
    return m_fnFrame();
}

std::unique_ptr<CView> CDocTemplate::CreateNewView() const
{
    return m_fnView();
}

CDocument& CDocTemplate::AddDocument(std::unique_ptr<CDocument> pDocument)
{
    // The list holds pointers, so the returned reference stays valid when the vector grows or
    // other documents are removed.
    m_documents.push_back(std::move(pDocument));
    return *m_documents.back();
}

void CDocTemplate::RemoveDocument(CDocument* pDocument)
{
    auto it = std::find_if(m_documents.begin(), m_documents.end(),
                           [pDocument](const auto& p) { return p.get() == pDocument; });
    // A null or unknown pointer is ignored.
    if (it == m_documents.end())
        return;
    // Out of the list first, so that nothing finds it while it is destroyed.
    std::unique_ptr<CDocument> pGone = std::move(*it);
    m_documents.erase(it);
}

// A snapshot: the caller may remove documents while walking it, but a pointer in it dangles once
// its document is removed.
std::vector<CDocument*> CDocTemplate::GetDocuments() const
{
    std::vector<CDocument*> documents;
    for (const auto& p : m_documents)
        documents.push_back(p.get());
    return documents;
}

bool CDocTemplate::HasDocument(const CDocument* pDocument) const
{
    return std::any_of(m_documents.begin(), m_documents.end(),
                       [pDocument](const auto& p) { return p.get() == pDocument; });
}
