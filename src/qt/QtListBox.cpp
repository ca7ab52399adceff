#include "qt/QtListBox.h"

#include "qt/QtTabStopDelegate.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QToolTip>

namespace
{
constexpr int POINTER_HEIGHT = 16;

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

void CQtListBox::keyReleaseEvent(QKeyEvent* pEvent)
{
    QListView::keyReleaseEvent(pEvent);
    // On the release: a tip goes at every key the application sees, its release included.
    if (IsMoveKey(pEvent->key()))
        ShowCutLineTip();
}

void CQtListBox::focusInEvent(QFocusEvent* pEvent)
{
    QListView::focusInEvent(pEvent);
    viewport()->update(); // an empty list draws its focus itself
    if (pEvent->reason() == Qt::TabFocusReason || pEvent->reason() == Qt::BacktabFocusReason ||
        pEvent->reason() == Qt::ShortcutFocusReason)
        ShowCutLineTip();
}

void CQtListBox::focusOutEvent(QFocusEvent* pEvent)
{
    QListView::focusOutEvent(pEvent);
    viewport()->update();
}

void CQtListBox::paintEvent(QPaintEvent* pEvent)
{
    QListView::paintEvent(pEvent);
    if (!hasFocus() || (model() && model()->rowCount(rootIndex()) > 0))
        return;
    QPainter painter(viewport());
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = QRect(0, 0, viewport()->width(), fontMetrics().height() + 1); // a line's height
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

void CQtListBox::RefreshCutLineTip()
{
    if (m_strKeyTip.isEmpty() || !QToolTip::isVisible() || QToolTip::text() != m_strKeyTip)
        return;
    ShowCutLineTip();
    if (m_strKeyTip.isEmpty())
        QToolTip::hideText();
}

void CQtListBox::ShowCutLineTip()
{
    m_strKeyTip.clear();
    const QModelIndex current = currentIndex();
    auto* pDelegate = qobject_cast<CQtTabStopDelegate*>(itemDelegateForIndex(current));
    if (!current.isValid() || !pDelegate)
        return;
    const QRect rect = visualRect(current);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = rect;
    if (!viewport()->rect().intersects(rect) || !pDelegate->IsCut(option, current))
    {
        QToolTip::hideText();
        return;
    }
    // A tip goes below and right of its point, clear of a pointer there: from
    // a point one pointer's height up it starts right under the line.
    const QPoint at = rect.bottomLeft() - QPoint(0, POINTER_HEIGHT);
    m_strKeyTip = current.data(Qt::ToolTipRole).toString();
    QToolTip::showText(viewport()->mapToGlobal(at), m_strKeyTip, viewport(), rect);
}
