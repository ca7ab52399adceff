#include "qt/QtWindowWidget.h"

#include "platform/MessageBox.h"
#include "qt/DialogColours.h"
#include "qt/QtComboBox.h"
#include "qt/QtDialogStyle.h"
#include "qt/QtGroupBox.h"
#include "qt/QtListBox.h"
#include "qt/QtListModel.h"
#include "qt/QtTabStopDelegate.h"
#include "qt/QtText.h"
#include "res/StringIds.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace
{
std::function<void(const std::exception&)> g_fnActionFailed;

void ReportActionFailure(const std::exception& e)
{
    if (g_fnActionFailed)
    {
        g_fnActionFailed(e);
        return;
    }
    qWarning("ncvedit: an action failed: %s", e.what());
    ShowMessageBox(IDS_COMMAND_FAILED, MB_OK | MB_ICONEXCLAMATION);
}

// "&&" shows one '&', a single '&' only underlines: for labels that have no
// control to jump to, which Qt would show with the '&'.
QString StripMnemonic(const QString& strText)
{
    QString strShown;
    strShown.reserve(strText.size());
    for (qsizetype n = 0; n < strText.size(); ++n)
    {
        if (strText[n] == QLatin1Char('&') && n + 1 < strText.size())
            ++n;
        else if (strText[n] == QLatin1Char('&'))
            continue;
        strShown += strText[n];
    }
    return strShown;
}

// Sets a field's text keeping the caret where the user had it: characters the
// model dropped before the caret move it back.
void SetEditText(QLineEdit* pEdit, const QString& strText)
{
    if (pEdit->text() == strText)
        return;
    int nCursor = pEdit->cursorPosition();
    int nDelta = static_cast<int>(strText.size() - pEdit->text().size());
    bool bFocused = pEdit->hasFocus();
    pEdit->setText(strText);
    if (bFocused)
        pEdit->setCursorPosition(std::clamp(nCursor + std::min(nDelta, 0), 0, static_cast<int>(strText.size())));
}

bool IsDialogKey(const QKeyEvent* pEvent)
{
    int nKey = pEvent->key();
    return (nKey == Qt::Key_Return || nKey == Qt::Key_Enter || nKey == Qt::Key_Escape) &&
           (pEvent->modifiers() & ~(Qt::KeypadModifier)) == Qt::NoModifier;
}
} // namespace

void CQtWindowWidget::SetActionFailureHandler(std::function<void(const std::exception&)> fnHandler)
{
    g_fnActionFailed = std::move(fnHandler);
}

CQtWindowWidget::CQtWindowWidget(CWindowModel& wnd, QWidget* pParent)
    : QWidget(pParent),
      m_wnd(wnd),
      m_font(DialogFont(wnd.GetTemplate())),
      m_units(m_font),
      m_bDialogKeys(wnd.GetTemplate().pszCaption != nullptr)
{
    setFont(m_font);
    ApplyDialogColours(this);
    m_templateSize = m_units.Size(wnd.GetTemplate().cx, wnd.GetTemplate().cy);
    resize(m_templateSize);
    setMinimumSize(m_templateSize);
    CreateWidgets();
    m_bSyncing = true;
    for (SEntry& entry : m_entries)
        CopyToWidget(entry, ~0u);
    m_bSyncing = false;
    for (const auto& pControl : m_wnd.GetControls())
        pControl->ClearChanges();
    m_wnd.SetListener(this);
    m_bFocusDirty = true;
}

CQtWindowWidget::~CQtWindowWidget()
{
    if (m_wnd.GetListener() == this)
        m_wnd.SetListener(nullptr);
}

QWidget* CQtWindowWidget::GetControlWidget(unsigned nID) const
{
    if (nID == IDC_STATIC || !m_wnd.HasControl(nID))
        return nullptr;
    auto it = m_byControl.find(&m_wnd.GetControl(nID));
    return it == m_byControl.end() ? nullptr : m_entries[it->second].pWidget;
}

// --- building

void CQtWindowWidget::CreateWidgets()
{
    const auto& controls = m_wnd.GetControls();
    m_entries.resize(controls.size());
    for (std::size_t n = 0; n < controls.size(); ++n)
    {
        SEntry& entry = m_entries[n];
        entry.pControl = controls[n].get();
        entry.pWidget = CreateWidget(entry);
        const SControlTemplate& tmpl = entry.pControl->GetTemplate();
        entry.pWidget->setGeometry(m_units.Rect(tmpl.x, tmpl.y, tmpl.cx, tmpl.cy));
        m_byControl[entry.pControl] = n;
    }
    // A combo box's template height includes its dropped list.
    for (SEntry& entry : m_entries)
    {
        if (!entry.pControl->IsComboBox())
            continue;
        QRect rect = entry.pWidget->geometry();
        int nHeight = std::min(rect.height(), std::max(m_units.Y(12), entry.pWidget->sizeHint().height()));
        int nRowHeight = QFontMetrics(m_font).height() + 1;
        static_cast<QComboBox*>(entry.pWidget)->setMaxVisibleItems(std::max(1, (rect.height() - nHeight) / nRowHeight));
        entry.pWidget->setGeometry(rect.x(), rect.y(), rect.width(), nHeight);
    }
    // A list box shows whole lines only: its height is trimmed to the last line that fits.
    for (SEntry& entry : m_entries)
    {
        if (!entry.pControl->IsListBox())
            continue;
        auto* pList = static_cast<QListView*>(entry.pWidget);
        QRect rect = pList->geometry();
        int nFrame = 2 * pList->frameWidth();
        int nRowHeight = QFontMetrics(m_font).height() + 1;
        int nRows = std::max(1, (rect.height() - nFrame) / nRowHeight);
        pList->setGeometry(rect.x(), rect.y(), rect.width(), nFrame + nRows * nRowHeight);
    }
    // Labels and frames jump to the control after them; frames go behind everything.
    for (std::size_t n = 0; n < m_entries.size(); ++n)
    {
        SEntry& entry = m_entries[n];
        QWidget* pBuddy = nullptr;
        for (std::size_t nNext = n + 1; nNext < m_entries.size() && !pBuddy; ++nNext)
        {
            EControlKind eKind = m_entries[nNext].pControl->GetKind();
            if (eKind != EControlKind::Static && eKind != EControlKind::GroupBox)
                pBuddy = m_entries[nNext].pWidget;
        }
        if (auto* pLabel = qobject_cast<QLabel*>(entry.pWidget))
        {
            pLabel->setBuddy(pBuddy);
            entry.bStripMnemonic = pBuddy == nullptr;
        }
        else if (auto* pGroup = qobject_cast<CQtGroupBox*>(entry.pWidget))
        {
            pGroup->SetBuddy(pBuddy);
        }
    }
    for (SEntry& entry : m_entries)
    {
        if (entry.pControl->GetKind() == EControlKind::GroupBox)
            entry.pWidget->lower();
    }
    for (std::size_t n = 0; n < m_entries.size(); ++n)
        ConnectWidget(m_entries[n]);
}

QWidget* CQtWindowWidget::CreateWidget(SEntry& entry)
{
    const CControl& control = *entry.pControl;
    unsigned nStyle = control.GetStyle();
    QWidget* pWidget = nullptr;
    switch (control.GetKind())
    {
    case EControlKind::Static:
        if (nStyle & SS_BLACKRECT)
        {
            auto* pFrame = new QFrame(this);
            QPalette palette = pFrame->palette();
            palette.setColor(QPalette::Window, Qt::black);
            pFrame->setPalette(palette);
            pFrame->setAutoFillBackground(true);
            pWidget = pFrame;
        }
        else
        {
            auto* pLabel = new QLabel(this);
            pLabel->setTextFormat(Qt::PlainText);
            pLabel->setWordWrap(true);
            Qt::Alignment eAlign = (nStyle & SS_CENTER)  ? Qt::AlignHCenter
                                   : (nStyle & SS_RIGHT) ? Qt::AlignRight
                                                         : Qt::AlignLeft;
            pLabel->setAlignment(eAlign | Qt::AlignTop);
            pWidget = pLabel;
        }
        pWidget->setFocusPolicy(Qt::NoFocus);
        break;
    case EControlKind::GroupBox:
        pWidget = new CQtGroupBox(this);
        break;
    case EControlKind::PushButton:
    case EControlKind::DefPushButton:
    {
        auto* pButton = new QPushButton(this);
        // Enter is the model's: no button presses itself on it.
        pButton->setAutoDefault(false);
        pButton->setDefault(control.GetKind() == EControlKind::DefPushButton);
        pWidget = pButton;
        break;
    }
    case EControlKind::CheckBox:
    case EControlKind::AutoCheckBox:
        pWidget = new QCheckBox(this);
        pWidget->setStyle(CQtDialogStyle::Get());
        break;
    case EControlKind::RadioButton:
    case EControlKind::AutoRadioButton:
    {
        auto* pRadio = new QRadioButton(this);
        pRadio->setAutoExclusive(false); // the model clears the others of the group
        pRadio->setStyle(CQtDialogStyle::Get());
        pWidget = pRadio;
        break;
    }
    case EControlKind::Edit:
    {
        auto* pEdit = new QLineEdit(this);
        pEdit->setReadOnly((nStyle & ES_READONLY) != 0);
        pWidget = pEdit;
        break;
    }
    case EControlKind::ComboBox:
    {
        auto* pCombo = new CQtComboBox(this);
        entry.pItems = new CQtListModel(control, pCombo);
        pCombo->setEditable(control.HasEditPart());
        pCombo->setModel(entry.pItems);
        pCombo->setInsertPolicy(QComboBox::NoInsert);
        if (pCombo->isEditable())
            pCombo->setCompleter(nullptr);
        pWidget = pCombo;
        break;
    }
    case EControlKind::ListBox:
    {
        auto* pList = new CQtListBox(this);
        entry.pItems = new CQtListModel(control, pList);
        pList->setModel(entry.pItems);
        pList->setItemDelegate(new CQtTabStopDelegate(control, m_units, pList));
        pList->setUniformItemSizes(true);
        pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
        pList->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        pList->setSelectionMode((nStyle & LBS_MULTIPLESEL)   ? QAbstractItemView::MultiSelection
                                : (nStyle & LBS_EXTENDEDSEL) ? QAbstractItemView::ExtendedSelection
                                                             : QAbstractItemView::SingleSelection);
        pList->setHorizontalScrollBarPolicy((nStyle & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        pList->setVerticalScrollBarPolicy((nStyle & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        pWidget = pList;
        break;
    }
    }
    if (pWidget->focusPolicy() != Qt::NoFocus)
        pWidget->setFocusPolicy((nStyle & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    return pWidget;
}

void CQtWindowWidget::Watch(QObject* pObject, SEntry& entry)
{
    m_byObject[pObject] = m_byControl[entry.pControl];
    pObject->installEventFilter(this);
}

void CQtWindowWidget::ConnectWidget(SEntry& entry)
{
    std::size_t nAt = m_byControl[entry.pControl];
    auto At = [this, nAt]() -> SEntry& { return m_entries[nAt]; };
    QWidget* pWidget = entry.pWidget;
    Watch(pWidget, entry);
    if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget))
    {
        connect(pButton, &QAbstractButton::clicked, this, [this, At] { OnButtonClicked(At()); });
    }
    else if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget))
    {
        connect(pEdit, &QLineEdit::textEdited, this, [this, At](const QString& s) { OnTextEdited(At(), s); });
    }
    else if (auto* pCombo = qobject_cast<CQtComboBox*>(pWidget))
    {
        pCombo->m_fnBeforePopup = [this, At] { return OnComboBeforePopup(At()); };
        pCombo->m_fnAfterPopup = [this, At] { OnComboAfterPopup(At()); };
        connect(pCombo, &QComboBox::activated, this, [this, At](int n) { OnComboActivated(At(), n); });
        if (QLineEdit* pLineEdit = pCombo->lineEdit())
        {
            Watch(pLineEdit, entry);
            connect(pLineEdit, &QLineEdit::textEdited, this,
                    [this, At](const QString& s) { OnTextEdited(At(), s); });
        }
    }
    else if (auto* pList = qobject_cast<QListView*>(pWidget))
    {
        connect(pList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this, At] { OnListSelectionChanged(At()); });
        connect(pList->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this, At](const QModelIndex& current) { OnListCaretMoved(At(), current.row()); });
        connect(pList, &QAbstractItemView::doubleClicked, this,
                [this, At](const QModelIndex& index) { OnListDoubleClicked(At(), index.row()); });
        connect(pList->verticalScrollBar(), &QScrollBar::valueChanged, this,
                [this, At](int nValue) { OnListScrolled(At(), nValue); });
    }
}

CQtWindowWidget::SEntry* CQtWindowWidget::EntryOf(QObject* pObject)
{
    auto it = m_byObject.find(pObject);
    return it == m_byObject.end() ? nullptr : &m_entries[it->second];
}

// --- copying the model into the widgets

void CQtWindowWidget::OnControlChanged(CControl& control)
{
    m_dirty.push_back(&control);
    PostSync();
}

void CQtWindowWidget::OnFocusChanged(unsigned, unsigned)
{
    m_bFocusDirty = true;
    PostSync();
}

void CQtWindowWidget::OnWindowEnded(int nResult)
{
    m_bEnded = true;
    m_nResult = nResult;
    if (m_nDepth == 0)
        QTimer::singleShot(0, this, [this] { SignalEnd(); });
}

void CQtWindowWidget::PostSync()
{
    // Changes the program makes outside an action (or while a handler waits on a
    // message box) show as soon as the event loop runs.
    if (m_bSyncPosted)
        return;
    m_bSyncPosted = true;
    QTimer::singleShot(0, this, [this] {
        if (m_bSyncPosted)
            SyncFromModel();
    });
}

void CQtWindowWidget::SyncFromModel()
{
    if (m_bSyncing)
        return;
    m_bSyncing = true;
    m_bSyncPosted = false;
    while (!m_dirty.empty())
    {
        std::vector<CControl*> dirty;
        dirty.swap(m_dirty);
        for (CControl* pControl : dirty)
        {
            auto it = m_byControl.find(pControl);
            unsigned nChanges = pControl->GetChanges();
            pControl->ClearChanges();
            if (it != m_byControl.end() && nChanges)
                CopyToWidget(m_entries[it->second], nChanges);
        }
    }
    m_bSyncing = false;
    if (m_bFocusDirty)
        FocusFromModel();
}

void CQtWindowWidget::FocusFromModel()
{
    m_bFocusDirty = false;
    unsigned nID = m_wnd.GetFocusID();
    QWidget* pWidget = nID ? GetControlWidget(nID) : nullptr;
    if (!pWidget || !pWidget->isEnabled() || pWidget->isHidden())
        return;
    QWidget* pFocus = window()->focusWidget();
    if (pFocus && (pFocus == pWidget || pWidget->isAncestorOf(pFocus)))
        return;
    m_bSyncing = true;
    pWidget->setFocus(Qt::OtherFocusReason);
    m_bSyncing = false;
}

void CQtWindowWidget::CopyText(SEntry& entry)
{
    const CControl& control = *entry.pControl;
    QString strText = ToQString(control.GetText());
    QWidget* pWidget = entry.pWidget;
    if (auto* pLabel = qobject_cast<QLabel*>(pWidget))
        pLabel->setText(entry.bStripMnemonic ? StripMnemonic(strText) : strText);
    else if (auto* pGroup = qobject_cast<CQtGroupBox*>(pWidget))
        pGroup->SetTitle(strText);
    else if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget))
        pButton->setText(strText);
    else if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget))
        SetEditText(pEdit, strText);
    else if (auto* pCombo = qobject_cast<QComboBox*>(pWidget))
    {
        if (pCombo->lineEdit())
            SetEditText(pCombo->lineEdit(), strText);
        else
            pCombo->setCurrentIndex(control.GetCurSel());
    }
}

void CQtWindowWidget::CopySelection(SEntry& entry)
{
    const CControl& control = *entry.pControl;
    if (auto* pCombo = qobject_cast<QComboBox*>(entry.pWidget))
    {
        QLineEdit* pLineEdit = pCombo->lineEdit();
        QString strEdit = pLineEdit ? pLineEdit->text() : QString();
        int nCursor = pLineEdit ? pLineEdit->cursorPosition() : 0;
        pCombo->setCurrentIndex(control.GetCurSel());
        if (pLineEdit && pLineEdit->text() != strEdit)
        {
            // The edit part is the model's text, copied with it.
            pLineEdit->setText(strEdit);
            pLineEdit->setCursorPosition(nCursor);
        }
        return;
    }
    auto* pList = qobject_cast<QListView*>(entry.pWidget);
    if (!pList)
        return;
    QItemSelectionModel* pSelection = pList->selectionModel();
    QAbstractItemModel* pModel = pList->model();
    if (!control.IsMultipleSel())
    {
        int nSel = control.GetCurSel();
        if (nSel < 0)
        {
            pSelection->clearSelection();
            return;
        }
        QModelIndex index = pModel->index(nSel, 0);
        pSelection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        pList->scrollTo(index);
        return;
    }
    const auto& items = control.GetItems();
    // When the view already shows the model's lines (the user just selected them),
    // there is nothing to copy; Qt's own selection state (anchor, current line) stays.
    QModelIndexList shown = pSelection->selectedRows();
    if (static_cast<std::size_t>(shown.size()) == static_cast<std::size_t>(control.GetSelCount()) &&
        std::all_of(shown.begin(), shown.end(), [&items](const QModelIndex& index) {
            return index.row() < static_cast<int>(items.size()) && items[index.row()].bSelected;
        }))
        return;
    // Runs of selected lines, in one pass: select-all of 100,000 lines is one range.
    QItemSelection selection;
    int nCount = static_cast<int>(items.size());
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
        selection.select(pModel->index(n, 0), pModel->index(nEnd, 0));
        n = nEnd + 1;
    }
    // Clearing first keeps Qt from comparing the old ranges with the new ones, one by one.
    pSelection->clearSelection();
    pSelection->select(selection, QItemSelectionModel::Select);
}

void CQtWindowWidget::CopyToWidget(SEntry& entry, unsigned nWhat)
{
    const CControl& control = *entry.pControl;
    QWidget* pWidget = entry.pWidget;
    QSignalBlocker blocker(pWidget);
    if ((nWhat & CHANGED_ITEMS) && entry.pItems)
    {
        entry.pItems->Reset();
        nWhat |= CHANGED_SELECTION | CHANGED_CARET | CHANGED_TOP_INDEX | CHANGED_TEXT;
    }
    if ((nWhat & CHANGED_SELECTION) && control.HasItems())
        CopySelection(entry);
    if ((nWhat & CHANGED_CARET) && control.IsListBox())
    {
        // Before the top line: making the keyboard's line current scrolls it into view.
        auto* pList = static_cast<QListView*>(pWidget);
        const int nCaret = control.GetCaretIndex();
        const QModelIndex caret = nCaret >= 0 ? pList->model()->index(nCaret, 0) : QModelIndex();
        if (pList->currentIndex() != caret)
            pList->selectionModel()->setCurrentIndex(caret, QItemSelectionModel::NoUpdate);
    }
    if ((nWhat & CHANGED_TOP_INDEX) && control.IsListBox())
    {
        auto* pList = static_cast<QListView*>(pWidget);
        if (control.GetTopIndex() < control.GetCount())
            pList->scrollTo(pList->model()->index(control.GetTopIndex(), 0), QAbstractItemView::PositionAtTop);
    }
    if ((nWhat & CHANGED_TEXT) && !(control.GetStyle() & SS_BLACKRECT))
        CopyText(entry);
    if ((nWhat & CHANGED_CHECK) && (control.IsCheckBox() || control.IsRadioButton()))
    {
        if (auto* pCheck = qobject_cast<QCheckBox*>(pWidget))
        {
            pCheck->setTristate(control.GetCheck() == 2);
            pCheck->setCheckState(control.GetCheck() == 0   ? Qt::Unchecked
                                  : control.GetCheck() == 1 ? Qt::Checked
                                                            : Qt::PartiallyChecked);
        }
        else if (auto* pRadio = qobject_cast<QRadioButton*>(pWidget))
        {
            pRadio->setChecked(control.GetCheck() != 0);
        }
    }
    if (nWhat & CHANGED_ENABLED)
        pWidget->setEnabled(control.IsEnabled());
    if (nWhat & CHANGED_VISIBLE)
        pWidget->setVisible(control.IsVisible());
    if ((nWhat & CHANGED_FORMAT) && control.IsListBox())
        static_cast<QListView*>(pWidget)->viewport()->update();
    if ((nWhat & CHANGED_DROPPED) && control.IsComboBox())
    {
        auto* pCombo = static_cast<CQtComboBox*>(pWidget);
        if (!control.IsDroppedDown())
            pCombo->CloseList();
        else if (pCombo->isVisible())
            pCombo->OpenList();
    }
}

// --- the user's actions

void CQtWindowWidget::Deliver(const std::function<void()>& fnAction, SEntry* pEntry, unsigned nForce)
{
    if (m_bEnded || m_wnd.IsEnded())
        return;
    ++m_nDepth;
    try
    {
        fnAction();
    }
    catch (const std::exception& e)
    {
        --m_nDepth;
        SyncFromModel();
        ReportActionFailure(e);
        ++m_nDepth;
    }
    --m_nDepth;
    SyncFromModel();
    if (pEntry && nForce)
    {
        m_bSyncing = true;
        CopyToWidget(*pEntry, nForce);
        m_bSyncing = false;
    }
    if (m_bEnded && m_nDepth == 0)
        SignalEnd();
}

void CQtWindowWidget::SignalEnd()
{
    if (m_bEndSignalled)
        return;
    m_bEndSignalled = true;
    emit windowEnded(m_nResult);
}

void CQtWindowWidget::PressEnter()
{
    Deliver([this] { m_wnd.PressEnter(); });
}

void CQtWindowWidget::PressEscape()
{
    Deliver([this] { m_wnd.PressEscape(); });
}

void CQtWindowWidget::OnButtonClicked(SEntry& entry)
{
    if (m_bSyncing)
        return;
    unsigned nID = entry.pControl->GetID();
    if (m_nSuppressClickID == nID)
    {
        m_nSuppressClickID = 0;
        m_bSyncing = true;
        CopyToWidget(entry, CHANGED_CHECK);
        m_bSyncing = false;
        return;
    }
    // Qt toggled a check box or radio button already; the model says what it shows.
    Deliver([this, nID] { m_wnd.Click(nID); }, &entry, CHANGED_CHECK);
}

void CQtWindowWidget::OnTextEdited(SEntry& entry, const QString& strText)
{
    if (m_bSyncing)
        return;
    std::string strAnsi;
    if (!FromQString(strText, strAnsi))
    {
        // A character the files cannot hold: the field keeps what it had.
        QApplication::beep();
        m_bSyncing = true;
        CopyToWidget(entry, CHANGED_TEXT);
        m_bSyncing = false;
        return;
    }
    unsigned nID = entry.pControl->GetID();
    Deliver([this, nID, &strAnsi] { m_wnd.Type(nID, strAnsi); }, &entry, CHANGED_TEXT);
}

void CQtWindowWidget::OnComboActivated(SEntry& entry, int nIndex)
{
    if (m_bSyncing || nIndex < 0 || nIndex >= entry.pControl->GetCount())
        return;
    unsigned nID = entry.pControl->GetID();
    Deliver([this, nID, nIndex] { m_wnd.ChooseItem(nID, nIndex); }, &entry, CHANGED_SELECTION | CHANGED_TEXT);
}

bool CQtWindowWidget::OnComboBeforePopup(SEntry& entry)
{
    if (m_bSyncing)
        return true;
    unsigned nID = entry.pControl->GetID();
    Deliver([this, nID] { m_wnd.DropDown(nID); });
    return !m_bEnded && entry.pControl->IsDroppedDown();
}

void CQtWindowWidget::OnComboAfterPopup(SEntry& entry)
{
    if (m_bSyncing || m_bEnded || !entry.pControl->IsDroppedDown() || !entry.pControl->IsEnabled() ||
        !entry.pControl->IsVisible())
        return;
    unsigned nID = entry.pControl->GetID();
    Deliver([this, nID] { m_wnd.CloseUp(nID); });
}

void CQtWindowWidget::OnListSelectionChanged(SEntry& entry)
{
    if (m_bSyncing)
        return;
    auto* pList = static_cast<QListView*>(entry.pWidget);
    QModelIndexList rows = pList->selectionModel()->selectedRows();
    unsigned nID = entry.pControl->GetID();
    if (entry.pControl->IsMultipleSel())
    {
        std::vector<int> indexes;
        indexes.reserve(rows.size());
        for (const QModelIndex& index : rows)
            indexes.push_back(index.row());
        std::sort(indexes.begin(), indexes.end());
        Deliver([this, nID, &indexes] { m_wnd.SelectItems(nID, indexes); }, &entry, CHANGED_SELECTION);
        return;
    }
    if (rows.isEmpty())
    {
        // A single-selection list keeps its line: only the program clears it.
        m_bSyncing = true;
        CopyToWidget(entry, CHANGED_SELECTION);
        m_bSyncing = false;
        return;
    }
    int nRow = rows.front().row();
    Deliver([this, nID, nRow] { m_wnd.ChooseItem(nID, nRow); }, &entry, CHANGED_SELECTION);
}

void CQtWindowWidget::OnListDoubleClicked(SEntry& entry, int nRow)
{
    if (m_bSyncing || nRow < 0 || nRow >= entry.pControl->GetCount())
        return;
    unsigned nID = entry.pControl->GetID();
    Deliver([this, nID, nRow] { m_wnd.DoubleClick(nID, nRow); }, &entry, CHANGED_SELECTION);
}

void CQtWindowWidget::OnListScrolled(SEntry& entry, int nValue)
{
    const CControl& control = *entry.pControl;
    if (m_bSyncing || m_bEnded || nValue < 0 || nValue >= control.GetCount() || nValue == control.GetTopIndex() ||
        !control.IsEnabled() || !control.IsVisible())
        return;
    unsigned nID = control.GetID();
    Deliver([this, nID, nValue] { m_wnd.Scroll(nID, nValue); });
}

void CQtWindowWidget::OnListCaretMoved(SEntry& entry, int nRow)
{
    const CControl& control = *entry.pControl;
    if (m_bSyncing || m_bEnded || nRow >= control.GetCount() || nRow == control.GetCaretIndex() ||
        !control.IsEnabled() || !control.IsVisible())
        return;
    unsigned nID = control.GetID();
    Deliver([this, nID, nRow] { m_wnd.MoveCaret(nID, nRow); });
}

void CQtWindowWidget::OnFocusIn(SEntry& entry, Qt::FocusReason eReason)
{
    if (m_bSyncing || m_bEnded)
        return;
    // The window coming back to the front, or a combo box's list closing, is no move of the user's.
    if (eReason == Qt::ActiveWindowFocusReason || eReason == Qt::PopupFocusReason ||
        eReason == Qt::MenuBarFocusReason)
        return;
    const CControl& control = *entry.pControl;
    unsigned nID = control.GetID();
    if (m_wnd.GetFocusID() == nID || !control.CanTakeFocus())
        return;
    Deliver([this, nID] { m_wnd.MoveFocus(nID); });
    m_nSuppressClickID = 0;
    if (eReason == Qt::MouseFocusReason && m_wnd.GetFocusID() != nID)
    {
        m_nSuppressClickID = nID;
        if (auto* pButton = qobject_cast<QAbstractButton*>(entry.pWidget))
            QTimer::singleShot(0, pButton, [pButton] { pButton->setDown(false); });
    }
}

bool CQtWindowWidget::MoveInRadioGroup(SEntry& entry, int nKey)
{
    int nStep = (nKey == Qt::Key_Down || nKey == Qt::Key_Right) ? 1 : (nKey == Qt::Key_Up || nKey == Qt::Key_Left) ? -1 : 0;
    if (nStep == 0 || m_bEnded)
        return false;
    // The arrows go round the radio buttons of the group; an automatic one is
    // chosen as it gets the focus, a plain one only gets the focus.
    std::vector<CControl*> radios;
    for (CControl* pControl : m_wnd.GetGroup(entry.pControl->GetID()))
    {
        if (pControl->IsRadioButton())
            radios.push_back(pControl);
    }
    auto it = std::find(radios.begin(), radios.end(), entry.pControl);
    if (it == radios.end())
        return false;
    std::size_t nAt = static_cast<std::size_t>(it - radios.begin());
    for (std::size_t n = 1; n < radios.size(); ++n)
    {
        CControl* pNext = radios[(nAt + radios.size() + nStep * static_cast<int>(n)) % radios.size()];
        if (!pNext->CanTakeFocus())
            continue;
        unsigned nID = pNext->GetID();
        SEntry& next = m_entries[m_byControl[pNext]];
        if (pNext->IsAutomatic())
            Deliver([this, nID] { m_wnd.Click(nID); }, &next, CHANGED_CHECK);
        else
            Deliver([this, nID] { m_wnd.MoveFocus(nID); });
        return true;
    }
    return true;
}

bool CQtWindowWidget::eventFilter(QObject* pObject, QEvent* pEvent)
{
    SEntry* pEntry = EntryOf(pObject);
    if (!pEntry)
        return QWidget::eventFilter(pObject, pEvent);
    if (pEvent->type() == QEvent::FocusIn)
    {
        OnFocusIn(*pEntry, static_cast<QFocusEvent*>(pEvent)->reason());
    }
    else if (pEvent->type() == QEvent::KeyPress && !m_bSyncing && pEntry->pControl->IsRadioButton() &&
             MoveInRadioGroup(*pEntry, static_cast<QKeyEvent*>(pEvent)->key()))
    {
        return true;
    }
    else if (pEvent->type() == QEvent::KeyPress && m_bDialogKeys && !m_bSyncing)
    {
        auto* pKey = static_cast<QKeyEvent*>(pEvent);
        if (IsDialogKey(pKey))
        {
            if (pKey->key() == Qt::Key_Escape)
                PressEscape();
            else
                PressEnter();
            return true;
        }
    }
    return QWidget::eventFilter(pObject, pEvent);
}

void CQtWindowWidget::keyPressEvent(QKeyEvent* pEvent)
{
    if (m_bDialogKeys && IsDialogKey(pEvent))
    {
        if (pEvent->key() == Qt::Key_Escape)
            PressEscape();
        else
            PressEnter();
        return;
    }
    QWidget::keyPressEvent(pEvent);
}
