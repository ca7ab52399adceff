/*
 * Ties a list box control of the window model to a Qt list view, in both directions. Changes in
 * the model come in through CopyKind as CHANGED_ flags and are written to the selection, current
 * line and scroll position of the view. What the user does comes in through signals of the view
 * and goes to the window model through Act. Each handler returns while IsCopying holds, so that
 * changes written by a copy are not taken for the user's.
 */
#include "qt/QtListBinder.h"

#include "platform/WindowModel.h"
#include "qt/QtDialogStyle.h"
#include "qt/QtListBox.h"
#include "qt/QtListModel.h"
#include "qt/QtTabStopDelegate.h"
#include "qt/QtWindowWidget.h"

#include <QListView>
#include <QScrollBar>

#include <algorithm>

CQtListBinder::CQtListBinder(CQtWindowWidget& window, CControl& control)
    : CQtControlBinder(window, control), m_pList(new CQtListBox(&window)), m_pItems(new CQtListModel(control, m_pList))
{
    const unsigned nStyle = control.GetStyle();
    // Has to come before the connections below: setModel gives the view a new selection model, and
    // those connections are made to that object.
    m_pList->setModel(m_pItems);
    // The view does not take ownership of a delegate, so the list is made its parent to have it
    // deleted along.
    m_pList->setItemDelegate(new CQtTabStopDelegate(control, window.GetUnits(), m_pList));
    // Lets the view measure one line and use its size for the others, which keeps the layout of a
    // very long list cheap.
    m_pList->setUniformItemSizes(true);
    m_pList->setStyle(CQtDialogStyle::Get()); // the focus frame on the keyboard's line
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Makes the value of the scroll bar a row number, which OnScrolled passes on as the top line.
    m_pList->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // LBS_MULTIPLESEL is tested first and wins when both styles are set.
    m_pList->setSelectionMode((nStyle & LBS_MULTIPLESEL)   ? QAbstractItemView::MultiSelection
                              : (nStyle & LBS_EXTENDEDSEL) ? QAbstractItemView::ExtendedSelection
                                                           : QAbstractItemView::SingleSelection);
    m_pList->setHorizontalScrollBarPolicy((nStyle & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_pList->setVerticalScrollBarPolicy((nStyle & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    SetWidget(m_pList);
    QObject::connect(m_pList->selectionModel(), &QItemSelectionModel::selectionChanged, m_pList,
                     [this] { OnSelectionChanged(); });
    QObject::connect(m_pList->selectionModel(), &QItemSelectionModel::currentChanged, m_pList,
                     [this](const QModelIndex& current) { OnCaretMoved(current.row()); });
    QObject::connect(m_pList, &QAbstractItemView::doubleClicked, m_pList,
                     [this](const QModelIndex& index) { OnDoubleClicked(index.row()); });
    QObject::connect(m_pList->verticalScrollBar(), &QScrollBar::valueChanged, m_pList,
                     [this](int nValue) { OnScrolled(nValue); });
}

void CQtListBinder::Place(const QRect& rect)
{
    // With a frame of 1 on each side and a font 15 high, a height of 100 gives (100 - 2) / 16 = 6
    // rows and a list 98 high. At least one row is kept, so in a very low rectangle the list comes
    // out higher than asked.
    const int nFrame = 2 * m_pList->frameWidth();
    const int nRowHeight = QFontMetrics(m_pList->font()).height() + 1;
    const int nRows = std::max(1, (rect.height() - nFrame) / nRowHeight);
    m_pList->setGeometry(rect.x(), rect.y(), rect.width(), nFrame + nRows * nRowHeight);
}

void CQtListBinder::CopyKind(unsigned nWhat)
{
    CControl& control = GetControl();
    if (nWhat & CHANGED_ITEMS)
    {
        // A reset makes the view forget its selection, current line and position, so all three are
        // copied again below.
        m_pItems->Reset();
        nWhat |= CHANGED_SELECTION | CHANGED_CARET | CHANGED_TOP_INDEX;
    }
    // The lines shown are the model's: the top line, then the line the program
    // selected after setting it (Qt would scroll to each current line at once).
    const bool bAutoScroll = m_pList->hasAutoScroll();
    m_pList->setAutoScroll(false);
    if (nWhat & CHANGED_SELECTION)
        CopySelection();
    if (nWhat & CHANGED_CARET)
    {
        const int nCaret = control.GetCaretIndex();
        const QModelIndex caret = nCaret >= 0 ? m_pItems->index(nCaret, 0) : QModelIndex();
        // NoUpdate moves the keyboard's line and leaves the selection alone; a caret of -1 gives
        // an invalid index, which leaves no current line.
        if (m_pList->currentIndex() != caret)
            m_pList->selectionModel()->setCurrentIndex(caret, QItemSelectionModel::NoUpdate);
    }
    m_pList->setAutoScroll(bAutoScroll);
    // An empty list, or a top index past the end after the items shrank, has no line to scroll to.
    if ((nWhat & CHANGED_TOP_INDEX) && control.GetTopIndex() < control.GetCount())
        m_pList->scrollTo(m_pItems->index(control.GetTopIndex(), 0), QAbstractItemView::PositionAtTop);
    // Runs after a change of the top line too, since that scroll may have moved the line out of
    // view. It must come second, so that the line to show wins over the top index.
    if ((nWhat & (CHANGED_LINE_SHOWN | CHANGED_TOP_INDEX)) && control.GetLineToShow() >= 0)
    {
        m_pList->scrollTo(m_pItems->index(control.GetLineToShow(), 0), QAbstractItemView::EnsureVisible);
        // The model learns where that left the list, so that a refill keeps it there.
        const int nShownTop = m_pList->indexAt(QPoint(1, 1)).row();
        if (nShownTop >= 0 && nShownTop != control.GetTopIndex())
            control.SetTopIndex(nShownTop);
    }
    if (nWhat & CHANGED_FORMAT)
        m_pList->viewport()->update();
    if (nWhat & (CHANGED_ITEMS | CHANGED_FORMAT))
        m_pList->RefreshCutLineTip();
}

void CQtListBinder::CopySelection()
{
    const CControl& control = GetControl();
    QItemSelectionModel* pSelection = m_pList->selectionModel();
    if (!control.IsMultipleSel())
    {
        const int nSel = control.GetCurSel();
        if (nSel < 0)
        {
            pSelection->clearSelection();
            return;
        }
        // Moves the current line along with the selection. CopyKind writes the caret after this,
        // so the model's caret has the last word when both changed.
        pSelection->setCurrentIndex(m_pItems->index(nSel, 0), QItemSelectionModel::ClearAndSelect);
        return;
    }
    const auto& items = control.GetItems();
    // When the view already shows the model's lines (the user just selected them),
    // there is nothing to copy; Qt's own selection state (anchor, current line) stays.
    const QModelIndexList shown = pSelection->selectedRows();
    // The rows shown are distinct, so an equal count with each of them selected in the model means
    // both sets are the same.
    if (static_cast<std::size_t>(shown.size()) == static_cast<std::size_t>(control.GetSelCount()) &&
        std::all_of(shown.begin(), shown.end(), [&items](const QModelIndex& index) {
            return index.row() < static_cast<int>(items.size()) && items[index.row()].bSelected;
        }))
        return;
    // Runs of selected lines, in one pass: select-all of 100,000 lines is one range.
    QItemSelection selection;
    const int nCount = static_cast<int>(items.size());
    for (int n = 0; n < nCount;)
    {
        if (!items[n].bSelected)
        {
            ++n;
            continue;
        }
        int nEnd = n;
        while (nEnd + 1 < nCount && items[nEnd + 1].bSelected)
            ++nEnd;
        selection.select(m_pItems->index(n, 0), m_pItems->index(nEnd, 0));
        n = nEnd + 1;
    }
    // Clearing first keeps Qt from comparing the old ranges with the new ones, one by one.
    pSelection->clearSelection();
    pSelection->select(selection, QItemSelectionModel::Select);
}

void CQtListBinder::OnSelectionChanged()
{
    if (IsCopying())
        return;
    const QModelIndexList rows = m_pList->selectionModel()->selectedRows();
    const unsigned nID = GetID();
    if (GetControl().IsMultipleSel())
    {
        std::vector<int> indexes;
        indexes.reserve(rows.size());
        for (const QModelIndex& index : rows)
            indexes.push_back(index.row());
        // selectedRows follows the order of the selection ranges, not of the lines, so the rows
        // are put in ascending order for the model.
        std::sort(indexes.begin(), indexes.end());
        // The indexes are captured by reference, so the action has to run before this method
        // returns.
        Act([nID, &indexes](CWindowModel& wnd) { wnd.SelectItems(nID, indexes); }, CHANGED_SELECTION);
        return;
    }
    if (rows.isEmpty())
    {
        // A single-selection list keeps its line: only the program clears it.
        Restore(CHANGED_SELECTION);
        return;
    }
    const int nRow = rows.front().row();
    Act([nID, nRow](CWindowModel& wnd) { wnd.ChooseItem(nID, nRow); }, CHANGED_SELECTION);
}

void CQtListBinder::OnDoubleClicked(int nRow)
{
    // A row outside the model's present items is dropped, as is the -1 of an invalid index.
    if (IsCopying() || nRow < 0 || nRow >= GetControl().GetCount())
        return;
    Act([nID = GetID(), nRow](CWindowModel& wnd) { wnd.DoubleClick(nID, nRow); }, CHANGED_SELECTION);
}

void CQtListBinder::OnScrolled(int nValue)
{
    const CControl& control = GetControl();
    // A value equal to the model's top line is no news, such as when the view has just been
    // scrolled to it. A disabled or hidden control takes no scrolling from the user.
    if (IsCopying() || GetWindow().IsEnded() || nValue < 0 || nValue >= control.GetCount() ||
        nValue == control.GetTopIndex() || !control.IsEnabled() || !control.IsVisible())
        return;
    Act([nID = GetID(), nValue](CWindowModel& wnd) { wnd.Scroll(nID, nValue); });
}

void CQtListBinder::OnCaretMoved(int nRow)
{
    const CControl& control = GetControl();
    // Apart from the selection: with Ctrl held the keyboard's line can move while the selected
    // lines stay. A row the model already has as its caret is not sent again.
    if (IsCopying() || GetWindow().IsEnded() || nRow >= control.GetCount() || nRow == control.GetCaretIndex() ||
        !control.IsEnabled() || !control.IsVisible())
        return;
    Act([nID = GetID(), nRow](CWindowModel& wnd) { wnd.MoveCaret(nID, nRow); });
}
