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
const char* const PROP_READER_LABEL = "ncvReaderLabel";

void SetName(QWidget* pWidget, const QString& strName)
{
    if (pWidget && pWidget->accessibleName() != strName)
        pWidget->setAccessibleName(strName);
}

// A field that no label widget names (a frame's caption or a check box says
// what it holds) gets a label of its own that never shows: a screen reader
// finds a field's label through its buddy, and reads a combo box by its value.
void SetReaderLabel(QWidget* pField, const QString& strName)
{
    auto* pLabel = qobject_cast<QLabel*>(pField->property(PROP_READER_LABEL).value<QObject*>());
    if (!pLabel)
    {
        if (strName.isEmpty())
            return;
        pLabel = new QLabel(pField->parentWidget());
        pLabel->setObjectName(QStringLiteral("ncvReaderLabel"));
        pLabel->setTextFormat(Qt::PlainText);
        pLabel->setFocusPolicy(Qt::NoFocus);
        pLabel->hide();
        pLabel->stackUnder(pField); // listed just before its field
        pLabel->setBuddy(pField);
        pField->setProperty(PROP_READER_LABEL, QVariant::fromValue(static_cast<QObject*>(pLabel)));
    }
    if (pLabel->text() != strName)
        pLabel->setText(strName);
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
        if (!control.IsEdit() && !control.HasItems())
            continue;
        const CControl* pLabel = LabelOf(control);
        auto* pLabelWidget = pLabel ? qobject_cast<QLabel*>(window.WidgetOf(*pLabel)) : nullptr;
        if (pLabelWidget && pLabelWidget->buddy() != pWidget)
            pLabelWidget->setBuddy(pWidget);
        // A list reads by its name; Qt asks no label of it.
        if (!pLabelWidget && !control.IsListBox())
            SetReaderLabel(pWidget, strName);
    }
}
