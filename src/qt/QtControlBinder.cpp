/*
 * Holds what the binders of different kinds share and picks the derived binder for a control's
 * kind. State runs two ways: Copy pushes the model's state into the widget, and Act hands a user
 * action to the window's Deliver, with this binder and the parts to copy again. SetWidget has to
 * come before any call that touches the widget, because the pointer starts null and is used
 * unchecked.
 */
#include "qt/QtControlBinder.h"

#include "qt/QtButtonBinders.h"
#include "qt/QtComboBinder.h"
#include "qt/QtEditBinder.h"
#include "qt/QtListBinder.h"
#include "qt/QtStaticBinders.h"
#include "qt/QtWindowWidget.h"

#include <QSignalBlocker>
#include <QWidget>

CQtControlBinder::CQtControlBinder(CQtWindowWidget& window, CControl& control) : m_window(window), m_control(control)
{
}

CQtControlBinder::~CQtControlBinder() = default;

void CQtControlBinder::SetWidget(QWidget* pWidget)
{
    m_pWidget = pWidget;
    // A widget that refuses focus stays that way; the others take it by a click, and by Tab only
    // with WS_TABSTOP.
    if (pWidget->focusPolicy() != Qt::NoFocus)
        pWidget->setFocusPolicy((m_control.GetStyle() & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
}

void CQtControlBinder::Place(const QRect& rect)
{
    m_pWidget->setGeometry(rect);
}

void CQtControlBinder::Copy(unsigned nWhat)
{
    // This silences the widget's own signals only, not those of its child widgets.
    QSignalBlocker blocker(m_pWidget);
    CopyKind(nWhat);
    if (nWhat & CHANGED_ENABLED)
        ShowEnabled(m_control.IsEnabled());
    if (nWhat & CHANGED_VISIBLE)
        ShowVisible(m_control.IsVisible());
}

void CQtControlBinder::ShowEnabled(bool bEnabled)
{
    m_pWidget->setEnabled(bEnabled);
}

void CQtControlBinder::ShowVisible(bool bVisible)
{
    m_pWidget->setVisible(bVisible);
}

bool CQtControlBinder::OnKeyPress(const QKeyEvent&)
{
    return false;
}

std::vector<QObject*> CQtControlBinder::GetWatched() const
{
    return {m_pWidget};
}

CWindowModel& CQtControlBinder::GetModel() const
{
    return m_window.GetModel();
}

void CQtControlBinder::Act(const std::function<void(CWindowModel& wnd)>& fnAction, unsigned nForce)
{
    // fnAction is captured by reference, so it has to run before Deliver returns; CQtEditPart also
    // reads the model's result right after Act.
    m_window.Deliver([this, &fnAction] { fnAction(GetModel()); }, this, nForce);
}

bool CQtControlBinder::IsCopying() const
{
    return m_window.IsCopying();
}

void CQtControlBinder::Restore(unsigned nWhat)
{
    // Must outlive the Copy below, so that handlers reached meanwhile find IsCopying true.
    CQtWindowWidget::CCopying copying(m_window);
    Copy(nWhat);
}

std::unique_ptr<CQtControlBinder> CreateControlBinder(CQtWindowWidget& window, CControl& control)
{
    switch (control.GetKind())
    {
    case EControlKind::Static:
        return std::make_unique<CQtLabelBinder>(window, control);
    case EControlKind::GroupBox:
        return std::make_unique<CQtGroupBoxBinder>(window, control);
    case EControlKind::PushButton:
    case EControlKind::DefPushButton:
        return std::make_unique<CQtPushButtonBinder>(window, control);
    case EControlKind::CheckBox:
    case EControlKind::AutoCheckBox:
    case EControlKind::RadioButton:
    case EControlKind::AutoRadioButton:
        return std::make_unique<CQtCheckBinder>(window, control);
    case EControlKind::Edit:
        return std::make_unique<CQtEditBinder>(window, control);
    case EControlKind::ComboBox:
        return std::make_unique<CQtComboBinder>(window, control);
    case EControlKind::ListBox:
        return std::make_unique<CQtListBinder>(window, control);
    }
    // A new kind needs its own case, or its control ends here without a binder.
    return nullptr;
}
