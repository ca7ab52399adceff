#include "qt/FrameStyle.h"

#include "qt/FrameIcons.h"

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
