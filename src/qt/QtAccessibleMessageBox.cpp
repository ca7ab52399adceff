/*
 * Puts a message box's kind and message into its accessible description, reading icon and text
 * once, so both must be set before the call.
 */
#include "qt/QtAccessibleMessageBox.h"

#include <QLabel>
#include <QMessageBox>

namespace
{
QString KindOf(QMessageBox::Icon eIcon)
{
    switch (eIcon)
    {
    case QMessageBox::Critical:
        return QStringLiteral("Error");
    case QMessageBox::Question:
        return QStringLiteral("Question");
    case QMessageBox::Warning:
        return QStringLiteral("Warning");
    case QMessageBox::Information:
        return QStringLiteral("Information");
    default:
        return QString();
    }
}
} // namespace

void DescribeMessageBox(QMessageBox& box)
{
    const QString strKind = KindOf(box.icon());
    if (strKind.isEmpty())
    {
        // A box without a known icon gets its message alone, with no leading colon; a warning
        // saying "Disk full" becomes "Warning: Disk full".
        box.setAccessibleDescription(box.text());
        return;
    }
    // The picture is Qt's own label in the box.
    if (auto* pIcon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
        pIcon->setAccessibleName(strKind);
    box.setAccessibleDescription(strKind + QStringLiteral(": ") + box.text());
}
