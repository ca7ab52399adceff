#include "qt/QtListBox.h"

#include <QKeyEvent>

namespace
{
bool IsMoveKey(int nKey)
{
    switch (nKey)
    {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}
} // namespace

void CQtListBox::keyPressEvent(QKeyEvent* pEvent)
{
    const QPersistentModelIndex before = currentIndex();
    QListView::keyPressEvent(pEvent);
    // Qt selects only when the key moved the keyboard's line; Shift and Ctrl keep their own meaning.
    const bool bSelectsOnMove = selectionMode() == SingleSelection || selectionMode() == ExtendedSelection;
    const Qt::KeyboardModifiers mods = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (!bSelectsOnMove || !IsMoveKey(pEvent->key()) || (pEvent->modifiers() & mods))
        return;
    const QModelIndex current = currentIndex();
    if (!current.isValid() || current != before)
        return;
    selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    pEvent->accept();
}
