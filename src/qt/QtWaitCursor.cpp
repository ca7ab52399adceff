/*
 * Pushes and pops Qt's override cursor, so calls must come in pairs.
 */
#include "qt/QtWaitCursor.h"

#include <QApplication>
#include <QCursor>

void CQtWaitCursor::BeginWait()
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void CQtWaitCursor::EndWait()
{
    QApplication::restoreOverrideCursor();
}
