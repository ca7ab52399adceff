#include "qt/QtButtonBinders.h"

#include "platform/WindowModel.h"
#include "qt/QtDialogStyle.h"
#include "qt/QtText.h"
#include "qt/QtWindowWidget.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

void SetButtonText(QAbstractButton* pButton, const QString& strText)
{
    pButton->setText(strText);
    pButton->setShortcut(QKeySequence());
}

namespace
{
// The press that a handler refused leaves the button looking pressed: it comes
// up, and a release after that clicks nothing. A release that came at once
// (before the event loop ran) finds bRefuse set.
void LetUp(QAbstractButton* pButton, bool& bRefuse)
{
    bRefuse = true;
    QTimer::singleShot(0, pButton, [pButton, &bRefuse] {
        pButton->setDown(false);
        bRefuse = false;
    });
}
} // namespace

// --- push buttons

CQtPushButtonBinder::CQtPushButtonBinder(CQtWindowWidget& window, CControl& control)
    : CQtControlBinder(window, control)
{
    auto* pButton = new QPushButton(&window);
    // Enter is the model's: no button presses itself on it.
    pButton->setAutoDefault(false);
    pButton->setDefault(control.GetKind() == EControlKind::DefPushButton);
    // The dotted focus frame: the system's style draws a focused button like the default one.
    pButton->setStyle(CQtDialogStyle::Get());
    m_pButton = pButton;
    SetWidget(pButton);
    QObject::connect(pButton, &QAbstractButton::clicked, pButton, [this] { OnClicked(); });
}

void CQtPushButtonBinder::CopyKind(unsigned nWhat)
{
    if (nWhat & CHANGED_TEXT)
        SetButtonText(m_pButton, ToQString(GetControl().GetText()));
}

void CQtPushButtonBinder::RefuseClick()
{
    LetUp(m_pButton, m_bRefuseClick);
}

void CQtPushButtonBinder::OnClicked()
{
    if (IsCopying())
        return;
    if (std::exchange(m_bRefuseClick, false))
        return;
    Act([nID = GetID()](CWindowModel& wnd) { wnd.Click(nID); });
}

// --- check boxes and radio buttons

CQtCheckBinder::CQtCheckBinder(CQtWindowWidget& window, CControl& control) : CQtControlBinder(window, control)
{
    if (control.IsRadioButton())
    {
        auto* pRadio = new QRadioButton(&window);
        pRadio->setAutoExclusive(false); // the model clears the others of the group
        m_pButton = pRadio;
    }
    else
    {
        m_pButton = new QCheckBox(&window);
    }
    m_pButton->setStyle(CQtDialogStyle::Get());
    SetWidget(m_pButton);
    QObject::connect(m_pButton, &QAbstractButton::clicked, m_pButton, [this] { OnClicked(); });
}

void CQtCheckBinder::CopyKind(unsigned nWhat)
{
    const CControl& control = GetControl();
    if (nWhat & CHANGED_TEXT)
        SetButtonText(m_pButton, ToQString(control.GetText()));
    if (!(nWhat & CHANGED_CHECK))
        return;
    if (auto* pCheck = qobject_cast<QCheckBox*>(m_pButton))
    {
        pCheck->setTristate(control.GetCheck() == 2);
        pCheck->setCheckState(control.GetCheck() == 0   ? Qt::Unchecked
                              : control.GetCheck() == 1 ? Qt::Checked
                                                        : Qt::PartiallyChecked);
    }
    else
    {
        m_pButton->setChecked(control.GetCheck() != 0);
    }
}

void CQtCheckBinder::RefuseClick()
{
    LetUp(m_pButton, m_bRefuseClick);
}

void CQtCheckBinder::OnClicked()
{
    if (IsCopying())
        return;
    if (std::exchange(m_bRefuseClick, false))
    {
        Restore(CHANGED_CHECK);
        return;
    }
    // Qt toggled the button already; the model says what it shows.
    Act([nID = GetID()](CWindowModel& wnd) { wnd.Click(nID); }, CHANGED_CHECK);
}

bool CQtCheckBinder::OnKeyPress(const QKeyEvent& event)
{
    return GetControl().IsRadioButton() && !IsCopying() && MoveInRadioGroup(event.key());
}

bool CQtCheckBinder::MoveInRadioGroup(int nKey)
{
    const int nStep = (nKey == Qt::Key_Down || nKey == Qt::Key_Right) ? 1
                      : (nKey == Qt::Key_Up || nKey == Qt::Key_Left)  ? -1
                                                                      : 0;
    if (nStep == 0 || GetModel().IsEnded())
        return false;
    // The arrows go round the radio buttons of the group; an automatic one is
    // chosen as it gets the focus, a plain one only gets the focus.
    std::vector<CControl*> radios;
    for (CControl* pControl : GetModel().GetGroup(GetID()))
    {
        if (pControl->IsRadioButton())
            radios.push_back(pControl);
    }
    auto it = std::find(radios.begin(), radios.end(), &GetControl());
    if (it == radios.end())
        return false;
    const std::size_t nAt = static_cast<std::size_t>(it - radios.begin());
    const std::size_t nCount = radios.size();
    for (std::size_t n = 1; n < nCount; ++n)
    {
        CControl* pNext = radios[(nAt + nCount + nStep * static_cast<int>(n)) % nCount];
        if (!pNext->CanTakeFocus())
            continue;
        const unsigned nID = pNext->GetID();
        if (pNext->IsAutomatic())
            Act([nID](CWindowModel& wnd) { wnd.Click(nID); });
        else
            Act([nID](CWindowModel& wnd) { wnd.MoveFocus(nID); });
        return true;
    }
    return true;
}
