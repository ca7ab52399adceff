/*
 * Gives one widget a fixed light palette by changing a copy of its current palette and setting
 * that back, so roles not named here keep their colours.
 */
#include "qt/DialogColours.h"

#include <QPalette>
#include <QWidget>

void ApplyDialogColours(QWidget* pWidget)
{
    static const QColor s_grey(192, 192, 192);
    static const QColor s_greyText(128, 128, 128);
    QPalette palette = pWidget->palette();
    for (QPalette::ColorRole eRole : {QPalette::Window, QPalette::Button})
        palette.setColor(eRole, s_grey);
    for (QPalette::ColorRole eRole : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    {
        palette.setColor(QPalette::Active, eRole, Qt::black);
        palette.setColor(QPalette::Inactive, eRole, Qt::black);
        palette.setColor(QPalette::Disabled, eRole, s_greyText);
    }
    palette.setColor(QPalette::Base, Qt::white);
    // Must come after the line above, which sets Base for all colour groups; the other way round a
    // disabled field would turn white.
    palette.setColor(QPalette::Disabled, QPalette::Base, s_grey);
    pWidget->setPalette(palette);
    pWidget->setAutoFillBackground(true);
}
