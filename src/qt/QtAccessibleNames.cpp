#include "qt/QtAccessibleNames.h"

#include "platform/AccessibleName.h"
#include "qt/QtText.h"
#include "qt/QtWindowWidget.h"

#include <QComboBox>
#include <QLabel>
#include <QAbstractItemView>
#include <QLineEdit>

namespace
{
void SetName(QWidget* pWidget, const QString& strName)
{
    if (pWidget && pWidget->accessibleName() != strName)
        pWidget->setAccessibleName(strName);
}
} // namespace

void NameControls(const CQtWindowWidget& window)
{
    for (const auto& pControl : window.GetModel().GetControls())
    {
        const CControl& control = *pControl;
        QWidget* pWidget = window.WidgetOf(control);
        // A label reads as its text (CQtLabel::text has no '&').
        if (!pWidget || qobject_cast<QLabel*>(pWidget) || (control.GetStyle() & SS_BLACKRECT))
            continue;
        const QString strName = ToQString(AccessibleNameOf(control));
        SetName(pWidget, strName);
        // An editable combo box's edit part and its drop-down list are widgets of their own.
        if (auto* pCombo = qobject_cast<QComboBox*>(pWidget))
        {
            SetName(pCombo->lineEdit(), strName);
            SetName(pCombo->view(), strName);
        }
        if (const CControl* pLabel = LabelOf(control))
        {
            if (auto* pLabelWidget = qobject_cast<QLabel*>(window.WidgetOf(*pLabel)))
            {
                if (pLabelWidget->buddy() != pWidget)
                    pLabelWidget->setBuddy(pWidget);
            }
        }
    }
}
