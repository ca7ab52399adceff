#include "qt/FrameStyle.h"

#include "qt/FrameIcons.h"

#include <QMenuBar>
#include <QStyleOptionMenuItem>

QIcon CQtFrameStyle::standardIcon(StandardPixmap eIcon, const QStyleOption* pOption, const QWidget* pWidget) const
{
    // Every toolbar and menu bar makes its extension button when it is made.
    if (eIcon == SP_ToolBarHorizontalExtensionButton || eIcon == SP_ToolBarVerticalExtensionButton)
        return ExtensionIcon();
    return QProxyStyle::standardIcon(eIcon, pOption, pWidget);
}

int CQtFrameStyle::styleHint(StyleHint eHint, const QStyleOption* pOption, const QWidget* pWidget,
                             QStyleHintReturn* pReturn) const
{
    if (eHint == SH_ComboBox_Popup)
        return 0;
    return QProxyStyle::styleHint(eHint, pOption, pWidget, pReturn);
}

void CQtFrameStyle::drawControl(ControlElement eElement, const QStyleOption* pOption, QPainter* pPainter,
                                const QWidget* pWidget) const
{
    // Some styles draw a menu bar title highlighted only while its menu is open;
    // with the keyboard on the bar (it has the focus) the active title must show.
    const auto* pItem = qstyleoption_cast<const QStyleOptionMenuItem*>(pOption);
    if (eElement == CE_MenuBarItem && pItem && (pItem->state & State_Selected) && !(pItem->state & State_Sunken) &&
        qobject_cast<const QMenuBar*>(pWidget) && pWidget->hasFocus())
    {
        QStyleOptionMenuItem item = *pItem;
        item.state |= State_Sunken;
        QProxyStyle::drawControl(eElement, &item, pPainter, pWidget);
        return;
    }
    QProxyStyle::drawControl(eElement, pOption, pPainter, pWidget);
}
