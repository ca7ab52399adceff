/*
 * Puts the model's static controls on screen as Qt widgets. Each constructor creates its widget as
 * a child of the window and hands it to the base class with SetWidget; CopyKind then brings the
 * text over when the change bits hold CHANGED_TEXT. A bar has no text, so its binder has nothing
 * to copy.
 */
#include "qt/QtStaticBinders.h"

#include "platform/AccessibleName.h"
#include "qt/QtGroupBox.h"
#include "qt/QtLabel.h"
#include "qt/QtText.h"
#include "qt/QtWindowWidget.h"

#include <QFrame>
#include <QPalette>

CQtLabelBinder::CQtLabelBinder(CQtWindowWidget& window, CControl& control) : CQtControlBinder(window, control)
{
    const unsigned nStyle = control.GetStyle();
    if (nStyle & SS_BLACKRECT)
    {
        auto* pFrame = new QFrame(&window);
        QPalette palette = pFrame->palette();
        palette.setColor(QPalette::Window, Qt::black);
        pFrame->setPalette(palette);
        // A plain child widget does not fill its background by itself, so the black set in the
        // palette would not show without this.
        pFrame->setAutoFillBackground(true);
        pFrame->setFocusPolicy(Qt::NoFocus);
        SetWidget(pFrame);
        return;
    }
    Qt::Alignment eAlign = (nStyle & SS_CENTER) ? Qt::AlignHCenter : (nStyle & SS_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    m_pLabel = new CQtLabel(eAlign | Qt::AlignTop, &window);
    SetWidget(m_pLabel);
}

void CQtLabelBinder::CopyKind(unsigned nWhat)
{
    if (!(nWhat & CHANGED_TEXT) || !m_pLabel)
        return;
    QString strShown = ToQString(GetControl().GetText());
    // Data shown as it is: each '&' doubled is drawn as one, with nothing underlined.
    if (GetControl().GetStyle() & SS_NOPREFIX)
        strShown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    m_pLabel->SetLabelText(strShown, ToQString(AccessibleNameOf(GetControl())));
}

CQtGroupBoxBinder::CQtGroupBoxBinder(CQtWindowWidget& window, CControl& control)
    : CQtControlBinder(window, control), m_pGroup(new CQtGroupBox(&window))
{
    SetWidget(m_pGroup);
}

void CQtGroupBoxBinder::CopyKind(unsigned nWhat)
{
    if (nWhat & CHANGED_TEXT)
        m_pGroup->SetTitle(ToQString(GetControl().GetText()));
}

void CQtGroupBoxBinder::ShowEnabled(bool bEnabled)
{
    // Disabling or hiding the widget itself would, in Qt, do the same to the controls nested in
    // it, so only the frame's look changes.
    m_pGroup->SetDimmed(!bEnabled);
}

void CQtGroupBoxBinder::ShowVisible(bool bVisible)
{
    m_pGroup->SetFrameShown(bVisible);
}
