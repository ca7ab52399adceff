#pragma once
#include "platform/Document.h"

// A window onto a document. The document tells its views what changed through
// update hints; a view never loads or saves.
class CView
{
public:
    CView() = default;
    virtual ~CView()
    {
        if (m_pDocument)
            m_pDocument->RemoveView(this);
    }
    CView(const CView&) = delete;
    CView& operator=(const CView&) = delete;

    CDocument* GetDocument() const { return m_pDocument; }

    // Refreshes what lHint names; 0 means everything. pSender is the view that
    // caused the change, or none.
    virtual void OnUpdate(CView* pSender, unsigned long lHint) = 0;
    // First fill of a new view: everything.
    virtual void OnInitialUpdate() { OnUpdate(nullptr, 0); }

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};
