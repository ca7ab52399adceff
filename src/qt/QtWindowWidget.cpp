#include "qt/QtWindowWidget.h"

#include "platform/MessageBox.h"
#include "qt/DialogColours.h"
#include "qt/QtAccessibleFactory.h"
#include "qt/QtAccessibleNames.h"
#include "qt/QtControlBinder.h"
#include "qt/QtText.h"
#include "res/StringIds.h"

#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace
{
std::function<void(const std::exception&)> g_fnActionFailed;

void ReportActionFailure(const std::exception& e)
{
    if (g_fnActionFailed)
    {
        g_fnActionFailed(e);
        return;
    }
    qWarning("ncvedit: an action failed: %s", e.what());
    ShowMessageBox(IDS_COMMAND_FAILED, MB_OK | MB_ICONEXCLAMATION);
}

// Counts the actions running: an action that ends the dialog signals it when the outermost returns.
struct SActing
{
    explicit SActing(int& nDepth) : m_nDepth(nDepth) { ++m_nDepth; }
    ~SActing() { --m_nDepth; }
    int& m_nDepth;
};
} // namespace

void CQtWindowWidget::SetActionFailureHandler(std::function<void(const std::exception&)> fnHandler)
{
    g_fnActionFailed = std::move(fnHandler);
}

CQtWindowWidget::CQtWindowWidget(CWindowModel& wnd, QWidget* pParent)
    : QWidget(pParent),
      m_wnd(wnd),
      m_font(DialogFont(wnd.GetTemplate())),
      m_units(m_font),
      m_bDialogKeys(wnd.GetTemplate().pszCaption != nullptr)
{
    // Before any widget of the window is asked what it is.
    InstallAccessibleFactory();
    setFont(m_font);
    ApplyDialogColours(this);
    m_templateSize = m_units.Size(wnd.GetTemplate().cx, wnd.GetTemplate().cy);
    resize(m_templateSize);
    setMinimumSize(m_templateSize);
    CreateBinders();
    NestInFrames();
    {
        CCopying copying(*this);
        for (const auto& pBinder : m_binders)
            pBinder->Copy(~0u);
    }
    for (const auto& pControl : m_wnd.GetControls())
        pControl->ClearChanges();
    NameControls(*this);
    m_wnd.SetListener(this);
    m_wnd.SetTextFit([this](const CControl& control, const std::string& strText) { return FitLength(control, strText); });
    m_bFocusDirty = true;
}

CQtWindowWidget::~CQtWindowWidget()
{
    if (m_wnd.GetListener() == this)
    {
        m_wnd.SetListener(nullptr);
        m_wnd.SetTextFit(nullptr);
    }
    // Nothing from here on is the user's; the widgets go before their binders,
    // so that no signal of theirs reaches a binder that is gone.
    // A frame takes the controls inside it along.
    ++m_nCopying;
    std::vector<QPointer<QWidget>> widgets;
    for (const auto& pBinder : m_binders)
        widgets.emplace_back(pBinder->GetWidget());
    for (const QPointer<QWidget>& pWidget : widgets)
        delete pWidget.data();
    m_binders.clear();
}

void CQtWindowWidget::CreateBinders()
{
    for (const auto& pControl : m_wnd.GetControls())
    {
        std::unique_ptr<CQtControlBinder> pBinder = CreateControlBinder(*this, *pControl);
        const SControlTemplate& tmpl = pControl->GetTemplate();
        pBinder->Place(m_units.Rect(tmpl.x, tmpl.y, tmpl.cx, tmpl.cy));
        m_byControl[pControl.get()] = pBinder.get();
        for (QObject* pWatched : pBinder->GetWatched())
        {
            m_byObject[pWatched] = pBinder.get();
            pWatched->installEventFilter(this);
        }
        m_binders.push_back(std::move(pBinder));
    }
}

QWidget* CQtWindowWidget::WidgetOf(const CControl& control) const
{
    CQtControlBinder* pBinder = BinderOf(control);
    return pBinder ? pBinder->GetWidget() : nullptr;
}

QWidget* CQtWindowWidget::GetControlWidget(unsigned nID) const
{
    if (nID == IDC_STATIC || !m_wnd.HasControl(nID))
        return nullptr;
    CQtControlBinder* pBinder = BinderOf(m_wnd.GetControl(nID));
    return pBinder ? pBinder->GetWidget() : nullptr;
}

CQtControlBinder* CQtWindowWidget::BinderOf(const CControl& control) const
{
    auto it = m_byControl.find(&control);
    return it == m_byControl.end() ? nullptr : it->second;
}

CQtControlBinder* CQtWindowWidget::BinderOf(QObject* pObject) const
{
    auto it = m_byObject.find(pObject);
    return it == m_byObject.end() ? nullptr : it->second;
}

std::size_t CQtWindowWidget::FitLength(const CControl& control, const std::string& strText) const
{
    CQtControlBinder* pBinder = BinderOf(control);
    return pBinder ? pBinder->FitLength(strText) : strText.size();
}

// --- copying the model into the widgets

void CQtWindowWidget::OnControlChanged(CControl& control)
{
    m_dirty.push_back(&control);
    PostSync();
}

void CQtWindowWidget::OnFocusChanged(unsigned, unsigned)
{
    m_bFocusDirty = true;
    PostSync();
}

void CQtWindowWidget::OnWindowEnded(int nResult)
{
    m_bEnded = true;
    m_nResult = nResult;
    if (m_nDepth == 0)
        QTimer::singleShot(0, this, [this] { SignalEnd(); });
}

void CQtWindowWidget::PostSync()
{
    // Changes the program makes outside an action (or while a handler waits on a
    // message box) show as soon as the event loop runs.
    if (m_bSyncPosted)
        return;
    m_bSyncPosted = true;
    QTimer::singleShot(0, this, [this] {
        if (m_bSyncPosted)
            SyncFromModel();
    });
}

void CQtWindowWidget::SyncFromModel()
{
    if (IsCopying())
        return;
    {
        CCopying copying(*this);
        m_bSyncPosted = false;
        bool bRename = false;
        while (!m_dirty.empty())
        {
            std::vector<CControl*> dirty;
            dirty.swap(m_dirty);
            for (CControl* pControl : dirty)
            {
                const unsigned nChanges = pControl->GetChanges();
                pControl->ClearChanges();
                CQtControlBinder* pBinder = BinderOf(*pControl);
                if (pBinder && nChanges)
                    pBinder->Copy(nChanges);
                // A label's or button's new text is a new name, its own or its field's.
                bRename = bRename || ((nChanges & CHANGED_TEXT) && !pControl->IsEdit() && !pControl->HasItems());
            }
        }
        if (bRename)
            NameControls(*this);
    }
    if (m_bFocusDirty)
        FocusFromModel();
}

void CQtWindowWidget::FocusFromModel()
{
    m_bFocusDirty = false;
    ShowDefaultButton();
    // The focus is drawn on every control, whoever moved it: the model's Tab and
    // mnemonics reach Qt as the program's focus changes, which Qt's styles do not mark.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    const unsigned nID = m_wnd.GetFocusID();
    QWidget* pWidget = nID ? GetControlWidget(nID) : nullptr;
    if (!pWidget || !pWidget->isEnabled() || pWidget->isHidden())
        return;
    QWidget* pFocus = window()->focusWidget();
    if (pFocus && (pFocus == pWidget || pWidget->isAncestorOf(pFocus)))
        return;
    CCopying copying(*this);
    pWidget->setFocus(Qt::OtherFocusReason);
}

void CQtWindowWidget::ShowDefaultButton()
{
    // Enter presses the push button that has the focus, else the default one:
    // the default look goes with it.
    if (!m_bDialogKeys)
        return;
    const unsigned nEnterID = m_wnd.GetEnterButtonID();
    const CControl* pDefault = m_wnd.HasControl(nEnterID) && m_wnd.GetControl(nEnterID).IsPushButton()
                                   ? &m_wnd.GetControl(nEnterID)
                                   : nullptr;
    QPushButton* pShown = nullptr;
    for (const auto& pBinder : m_binders)
    {
        auto* pButton = qobject_cast<QPushButton*>(pBinder->GetWidget());
        if (!pButton)
            continue;
        if (&pBinder->GetControl() == pDefault)
            pShown = pButton;
        else
            pButton->setDefault(false);
    }
    if (pShown)
        pShown->setDefault(true);
}

// --- the user's actions

void CQtWindowWidget::Deliver(const std::function<void()>& fnAction, CQtControlBinder* pBinder, unsigned nForce)
{
    if (m_bEnded || m_wnd.IsEnded())
        return;
    std::exception_ptr pFailure;
    {
        SActing acting(m_nDepth);
        try
        {
            fnAction();
        }
        catch (const std::exception&)
        {
            pFailure = std::current_exception();
        }
    }
    SyncFromModel();
    if (pFailure)
    {
        try
        {
            std::rethrow_exception(pFailure);
        }
        catch (const std::exception& e)
        {
            ReportActionFailure(e);
        }
    }
    if (pBinder && nForce)
    {
        CCopying copying(*this);
        pBinder->Copy(nForce);
    }
    if (m_bEnded && m_nDepth == 0)
        SignalEnd();
}

void CQtWindowWidget::SignalEnd()
{
    if (m_bEndSignalled)
        return;
    m_bEndSignalled = true;
    emit windowEnded(m_nResult);
}

void CQtWindowWidget::PressEnter()
{
    Deliver([this] { m_wnd.PressEnter(); });
}

void CQtWindowWidget::PressEscape()
{
    Deliver([this] { m_wnd.PressEscape(); });
}

void CQtWindowWidget::PressF1()
{
    Deliver([this] { m_wnd.PressF1(); });
}

void CQtWindowWidget::OnFocusIn(CQtControlBinder& binder, Qt::FocusReason eReason)
{
    if (IsCopying() || m_bEnded)
        return;
    // The window coming back to the front, or a combo box's list closing, is no
    // move of the user's; but a window whose model has no focus yet takes it so.
    if ((eReason == Qt::ActiveWindowFocusReason || eReason == Qt::PopupFocusReason ||
         eReason == Qt::MenuBarFocusReason) &&
        m_wnd.GetFocusID() != 0)
        return;
    const CControl& control = binder.GetControl();
    const unsigned nID = control.GetID();
    if (m_wnd.GetFocusID() == nID || !control.CanTakeFocus())
        return;
    Deliver([this, nID] { m_wnd.MoveFocus(nID); });
    if (eReason == Qt::MouseFocusReason && m_wnd.GetFocusID() != nID)
        binder.RefuseClick();
}
