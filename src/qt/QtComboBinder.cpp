/*
 * Keeps a Qt combo box and its control in the window model in step. CopyKind carries the model's
 * changes to the widget, while the user's choices and the list's opening and closing go to the
 * model through Act. The handlers leave the model alone while IsCopying() holds, so that a copied
 * change does not come back as the user's. A handler run by Act may end the window, which is why
 * the popup callbacks ask IsEnded().
 */
#include "qt/QtComboBinder.h"

#include "platform/WindowModel.h"
#include "qt/QtComboBox.h"
#include "qt/QtDialogStyle.h"
#include "qt/QtListModel.h"
#include "qt/QtText.h"
#include "qt/QtWindowWidget.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QStyle>

#include <algorithm>

CQtComboBinder::CQtComboBinder(CQtWindowWidget& window, CControl& control)
    : CQtControlBinder(window, control), m_pCombo(new CQtComboBox(&window)), m_pItems(new CQtListModel(control, m_pCombo))
{
    // Comes before the edit part is set up: lineEdit() is null until the box is editable.
    m_pCombo->setEditable(control.HasEditPart());
    m_pCombo->setModel(m_pItems);
    m_pCombo->setInsertPolicy(QComboBox::NoInsert);
    m_pCombo->view()->setTextElideMode(Qt::ElideRight);
    m_pCombo->setStyle(CQtDialogStyle::Get());
    SetWidget(m_pCombo);
    if (QLineEdit* pLineEdit = m_pCombo->lineEdit())
    {
        m_pCombo->setCompleter(nullptr);
        // Qt takes the edit part losing the focus (to the list as it opens, too)
        // for a choice of the item of the same text, and closes the list again:
        // only a line the user picks is a choice.
        QObject::disconnect(pLineEdit, SIGNAL(editingFinished()), m_pCombo, nullptr);
        m_pPart = std::make_unique<CQtEditPart>(pLineEdit, *this);
    }
    m_pCombo->m_fnBeforePopup = [this] { return OnBeforePopup(); };
    m_pCombo->m_fnAfterPopup = [this] { OnAfterPopup(); };
    QObject::connect(m_pCombo, &QComboBox::activated, m_pCombo, [this](int n) { OnActivated(n); });
}

void CQtComboBinder::Place(const QRect& rect)
{
    const CDialogUnits& units = GetWindow().GetUnits();
    const int nHeight = std::min(rect.height(), std::max(units.Y(12), m_pCombo->sizeHint().height()));
    const int nRowHeight = QFontMetrics(m_pCombo->font()).height() + 1;
    // With a template 100 high, a box of 20 and rows of 16, the list gets 80 / 16 = 5 lines. A
    // template no higher than the box still gives one.
    m_nTemplateRows = std::max(1, (rect.height() - nHeight) / nRowHeight);
    m_pCombo->setMaxVisibleItems(m_nTemplateRows);
    m_pCombo->setGeometry(rect.x(), rect.y(), rect.width(), nHeight);
}

void CQtComboBinder::FitListToItems()
{
    // The list shows a short list whole, and every item whole: as wide as the
    // longest one, whatever the width of the box.
    const CControl& control = GetControl();
    // With 3 template rows, 6 items show 6 lines and 20 items show 8; a template of 12 rows keeps
    // its 12.
    m_pCombo->setMaxVisibleItems(std::max(m_nTemplateRows, std::min(control.GetCount(), MAX_ROWS_SHOWN)));
    QAbstractItemView* pView = m_pCombo->view();
    const QFontMetrics metrics(pView->font());
    int nWidest = 0;
    for (const CControl::SItem& item : control.GetItems())
        nWidest = std::max(nWidest, metrics.horizontalAdvance(ToQString(item.strText)));
    const int nMargins = 4 * metrics.averageCharWidth() + pView->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    pView->setMinimumWidth(std::max(m_pCombo->width(), nWidest + nMargins));
}

std::size_t CQtComboBinder::FitLength(const std::string& strText) const
{
    return m_pPart ? m_pPart->FitLength(strText) : strText.size();
}

std::vector<QObject*> CQtComboBinder::GetWatched() const
{
    // The edit part is a widget of its own with its own events, so it is watched beside the box.
    if (m_pPart)
        return {m_pCombo, m_pPart->GetLineEdit()};
    return {m_pCombo};
}

void CQtComboBinder::CopyKind(unsigned nWhat)
{
    const CControl& control = GetControl();
    if (nWhat & CHANGED_ITEMS)
    {
        m_pItems->Reset();
        FitListToItems();
        // New items can leave the widget's index and text out of date, so both are copied again.
        // The order below matters: setting the index can overwrite the edit text, and setting the
        // text moves the cursor, so the edit selection follows them.
        nWhat |= CHANGED_SELECTION | CHANGED_TEXT;
    }
    if (nWhat & CHANGED_SELECTION)
        CopySelection();
    if (nWhat & CHANGED_TEXT)
    {
        // A list without an edit part shows the chosen item's text, so a text change comes down to
        // setting the index.
        if (m_pPart)
            m_pPart->CopyText();
        else
            m_pCombo->setCurrentIndex(control.GetCurSel());
    }
    if ((nWhat & CHANGED_EDIT_SEL) && m_pPart)
        m_pPart->CopySelection();
    if (nWhat & CHANGED_DROPPED)
    {
        if (!control.IsDroppedDown())
            m_pCombo->CloseList();
        else if (m_pCombo->isVisible())
            m_pCombo->OpenList();
    }
}

void CQtComboBinder::CopySelection()
{
    QLineEdit* pLineEdit = m_pCombo->lineEdit();
    const QString strEdit = pLineEdit ? pLineEdit->text() : QString();
    const int nCursor = pLineEdit ? pLineEdit->cursorPosition() : 0;
    // On an editable box this also writes the item's text into the edit part, which is why text
    // and cursor were saved first.
    m_pCombo->setCurrentIndex(GetControl().GetCurSel());
    if (pLineEdit && pLineEdit->text() != strEdit)
    {
        // The edit part is the model's text, copied with it.
        pLineEdit->setText(strEdit);
        // An edit part without the focus goes back to 0, so that a long text shows from its start.
        pLineEdit->setCursorPosition(pLineEdit->hasFocus() ? nCursor : 0);
    }
}

void CQtComboBinder::OnActivated(int nIndex)
{
    if (IsCopying() || nIndex < 0 || nIndex >= GetControl().GetCount())
        return;
    // Qt has already moved to the picked line; the two flags have the model's selection and text
    // copied back, whatever it made of the choice.
    Act([nID = GetID(), nIndex](CWindowModel& wnd) { wnd.ChooseItem(nID, nIndex); }, CHANGED_SELECTION | CHANGED_TEXT);
}

bool CQtComboBinder::OnBeforePopup()
{
    if (IsCopying())
        return true;
    Act([nID = GetID()](CWindowModel& wnd) { wnd.DropDown(nID); });
    // The handler may have ended the window or closed the list again; then Qt must not show it.
    return !GetWindow().IsEnded() && GetControl().IsDroppedDown();
}

void CQtComboBinder::OnAfterPopup()
{
    const CControl& control = GetControl();
    // CloseUp is sent only while the model still counts the list as dropped, so a close it already
    // knows of is not reported twice.
    if (IsCopying() || GetWindow().IsEnded() || !control.IsDroppedDown() || !control.IsEnabled() || !control.IsVisible())
        return;
    Act([nID = GetID()](CWindowModel& wnd) { wnd.CloseUp(nID); });
}
