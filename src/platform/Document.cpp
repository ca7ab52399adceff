/*
 * Keeps a document's path, title and modified flag, and the links between it and its views. Each
 * link has two ends, the document's list and the view's m_pDocument, which AddView and RemoveView
 * change together. The document doesn't own its views.
 */
#include "platform/Document.h"

#include "platform/View.h"

#include <algorithm>

CDocument::CDocument() = default;

CDocument::~CDocument()
{
    // Views may outlive the document, so their pointers back to it are cleared.
    for (CView* pView : m_views)
        pView->m_pDocument = nullptr;
}

void CDocument::SetPathName(const std::string& strPathName)
{
    m_strPathName = strPathName;
    // "/data/a.cfg" gets the title "a.cfg"; a path without a slash is its own title.
    std::size_t nSlash = strPathName.rfind('/');
    m_strTitle = nSlash == std::string::npos ? strPathName : strPathName.substr(nSlash + 1);
}

void CDocument::AddView(CView* pView)
{
    if (pView->m_pDocument == this)
        return;
    // A view belongs to one document at a time, so it leaves the old one's list first.
    if (pView->m_pDocument)
        pView->m_pDocument->RemoveView(pView);
    m_views.push_back(pView);
    pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView)
{
    auto it = std::find(m_views.begin(), m_views.end(), pView);
    if (it == m_views.end())
        return;
    m_views.erase(it);
    pView->m_pDocument = nullptr;
}

void CDocument::UpdateAllViews(unsigned long lHint, CView* pSender)
{
    // A copy, so that a view may close itself while it refreshes.
    std::vector<CView*> views = m_views;
    for (CView* pView : views)
        if (pView != pSender)
            pView->OnUpdate(pSender, lHint);
}

bool CDocument::OnNewDocument()
{
    DeleteContents();
    // After DeleteContents, so that a change flagged while emptying doesn't remain.
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnOpenDocument(const std::string&)
{
    // The base class reads no format; a document type that can be opened overrides this.
    return false;
}

bool CDocument::OnSaveDocument(const std::string&)
{
    return false;
}
