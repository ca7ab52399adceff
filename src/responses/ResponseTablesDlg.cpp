/*
 * Runs the response tables editor as two dependent lists: the selected table decides which entries
 * are listed, and the selected entry decides the action boxes and the entry buttons. Handlers look
 * the selection up afresh from the lists' item data, which holds a table pointer or an encoded
 * entry position. They change the document through its own methods and then refill a list whose
 * lines or item data no longer fit. The selection is restored by table name or result number,
 * because line numbers and positions do not survive a refill.
 */
#include "responses/ResponseTablesDlg.h"

#include "config/EntryRecord.h"
#include "config/ResponseTable.h"
#include "config/ZelDoc.h"
#include "platform/Control.h"
#include "platform/DataExchange.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "platform/WinApp.h"
#include "res/ResourceIds.h"
#include "res/StringIds.h"
#include "responses/ResponseActions.h"
#include "responses/ResponseEntryDlg.h"
#include "responses/ResponseEntryText.h"
#include "responses/ResponseLines.h"
#include "responses/TableNameDlg.h"

#include <utility>
#include <vector>

// The double clicks share their handlers with Rename and Edit, so those handlers check the
// selection themselves and do not rely on greyed buttons. The six action boxes share one handler,
// which reads all the boxes and not just the one clicked.
const SMessageEntry<CResponseTablesDlg> CResponseTablesDlg::s_messageMap[] = {
    {ENotify::SelChange, IDC_TABLES_LIST, &CResponseTablesDlg::OnSelChangeTables},
    {ENotify::DoubleClicked, IDC_TABLES_LIST, &CResponseTablesDlg::OnClickedRename},
    {ENotify::Clicked, IDC_TABLE_CREATE, &CResponseTablesDlg::OnClickedCreate},
    {ENotify::Clicked, IDC_TABLE_DELETE, &CResponseTablesDlg::OnClickedDeleteTable},
    {ENotify::Clicked, IDC_TABLE_RENAME, &CResponseTablesDlg::OnClickedRename},
    {ENotify::SelChange, IDC_ENTRIES_LIST, &CResponseTablesDlg::OnSelChangeResponses},
    {ENotify::DoubleClicked, IDC_ENTRIES_LIST, &CResponseTablesDlg::OnClickedEdit},
    {ENotify::Clicked, IDC_ENTRY_ADD, &CResponseTablesDlg::OnClickedAdd},
    {ENotify::Clicked, IDC_ENTRY_EDIT, &CResponseTablesDlg::OnClickedEdit},
    {ENotify::Clicked, IDC_ENTRY_DELETE, &CResponseTablesDlg::OnClickedDeleteEntry},
    {ENotify::Clicked, IDC_ACTION_APPLOG, &CResponseTablesDlg::OnClickedAction},
    {ENotify::Clicked, IDC_ACTION_CONSOLE, &CResponseTablesDlg::OnClickedAction},
    {ENotify::Clicked, IDC_ACTION_BROADCAST, &CResponseTablesDlg::OnClickedAction},
    {ENotify::Clicked, IDC_ACTION_HOLD, &CResponseTablesDlg::OnClickedAction},
    {ENotify::Clicked, IDC_ACTION_DISCONNECT, &CResponseTablesDlg::OnClickedAction},
    {ENotify::Clicked, IDC_ACTION_LOGOUT, &CResponseTablesDlg::OnClickedAction},
    {ENotify::Clicked, IDC_TABLES_CLOSE, &CResponseTablesDlg::OnClickedClose},
    {ENotify::Clicked, IDC_HELP_BUTTON, &CResponseTablesDlg::OnClickedHelp},
    {ENotify::Clicked, IDC_LOAD_DEFAULT_TABLES, &CResponseTablesDlg::OnClickedLoadDefaultTables},
};

namespace
{
// The columns of the responses list, in dialog units: the message begins past
// five digits and ends, with the line's last tab, at the list's inner edge (the
// list is 222 units wide, its scroll bar included), so that a long message is
// cut there with an ellipsis.
constexpr int MESSAGE_TAB_STOP = 28;
constexpr int MESSAGE_END_TAB_STOP = 208;

// A line's item data: an own entry's position, or a built-in entry's as -1 - position.
std::intptr_t EntryData(bool bBuiltIn, std::size_t nIndex)
{
    // Own positions 0, 1, 2 stay 0, 1, 2 and built-in ones become -1, -2, -3. The extra -1 keeps
    // built-in position 0 apart from own position 0.
    const auto nData = static_cast<std::intptr_t>(nIndex);
    return bBuiltIn ? -1 - nData : nData;
}

// A table's name as the file reader will read it back from "ID=<name>".
std::string TableNameAsRead(const std::string& strTyped)
{
    std::string strName;
    ExtractTrimmedValue(strName, strTyped);
    return strName;
}
} // namespace

CResponseTablesDlg::CResponseTablesDlg(CZelDoc& doc, std::string strTableName)
    : CDialog(IDD_RESPONSE_TABLES), m_doc(doc), m_step(doc, IDS_STEP_RESPONSE_TABLES),
      m_strTableName(std::move(strTableName))
{
}

void CResponseTablesDlg::DoDataExchange(CDataExchange& dx)
{
    // These pointers are null until this has run, and the methods that fill the lists and set the
    // buttons use them without a check.
    m_pTables = &dx.PrepareControl(IDC_TABLES_LIST);
    m_pResponses = &dx.PrepareControl(IDC_ENTRIES_LIST);
    m_pDeleteTable = &dx.PrepareControl(IDC_TABLE_DELETE);
    m_pRenameTable = &dx.PrepareControl(IDC_TABLE_RENAME);
    m_pAddEntry = &dx.PrepareControl(IDC_ENTRY_ADD);
    m_pEditEntry = &dx.PrepareControl(IDC_ENTRY_EDIT);
    m_pDeleteEntry = &dx.PrepareControl(IDC_ENTRY_DELETE);
}

bool CResponseTablesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pResponses->SetTabStops({MESSAGE_TAB_STOP, MESSAGE_END_TAB_STOP});
    FillTablesList(m_strTableName);
    return true;
}

bool CResponseTablesDlg::OnNotify(ENotify eNotify, unsigned nID)
{
    // The base class is asked only when the map reports the notification as unhandled.
    return DispatchMessage(*this, s_messageMap, eNotify, nID) || CDialog::OnNotify(eNotify, nID);
}

// --- tables

void CResponseTablesDlg::FillTablesList(const std::string& strSelect)
{
    // Emptying the list loses its selection, so the caller names the table to select. When none
    // gets selected, the steps below grey the table buttons and leave the responses list empty.
    m_pTables->ResetContent();
    for (const auto& pTable : m_doc.GetTableList())
    {
        // A sorted list may put the text anywhere, so the item data must go to the line AddString
        // returns.
        int nLine = m_pTables->AddString(pTable->m_strName);
        // The document owns the table and the line only borrows the pointer, so the list has to be
        // refilled after a table is deleted.
        m_pTables->SetItemData(nLine, reinterpret_cast<std::intptr_t>(pTable.get()));
    }
    SelectTable(strSelect);
    ShowTableButtons();
    FillResponsesList(std::string());
}

void CResponseTablesDlg::SelectTable(const std::string& strName)
{
    // An empty name stands for no selection and must not reach the prefix search below.
    if (strName.empty())
        return;
    // Names that differ only in case sort side by side: the exact one wins.
    for (int nLine = 0; nLine < m_pTables->GetCount(); ++nLine)
    {
        if (m_pTables->GetItemText(nLine) == strName)
        {
            m_pTables->SetCurSel(nLine);
            return;
        }
    }
    // Without an exact match the first line that begins with the name is taken: "Sess" selects
    // "Session" when no table is called "Sess".
    m_pTables->SelectString(-1, strName);
}

void CResponseTablesDlg::ShowTableButtons()
{
    const CResponseTable* pTable = SelectedTable();
    // A table with built-in entries keeps its name, and its delete button resets it instead of
    // removing it.
    m_pRenameTable->Enable(pTable && !pTable->m_pBuiltIn);
    m_pDeleteTable->Enable(pTable != nullptr);
    if (pTable)
        m_pDeleteTable->SetText(pTable->m_pBuiltIn ? "Reset" : "Delete");
}

CResponseTable* CResponseTablesDlg::SelectedTable() const
{
    int nLine = m_pTables->GetCurSel();
    // A negative line means that nothing is selected, and there is no item data to read.
    if (nLine < 0)
        return nullptr;
    return reinterpret_cast<CResponseTable*>(m_pTables->GetItemData(nLine));
}

void CResponseTablesDlg::OnSelChangeTables()
{
    ShowTableButtons();
    // The empty result leaves the newly listed entries without a selection.
    FillResponsesList(std::string());
}

void CResponseTablesDlg::OnClickedCreate()
{
    CTableNameDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    // A table without a name could never be chosen in a Response field.
    std::string strName = TableNameAsRead(dlg.m_strName);
    if (strName.empty())
        return;
    m_doc.CreateTable(strName);
    FillTablesList(strName);
}

void CResponseTablesDlg::OnClickedRename()
{
    CResponseTable* pTable = SelectedTable();
    if (!pTable)
        return;
    // A double click on the list gets here even while the Rename button is greyed, so the refusal
    // has to be repeated with a message.
    if (pTable->m_pBuiltIn)
    {
        ShowMessageBox(IDS_NO_RENAME_BUILTIN_TABLE,
                       FormatString1(IDS_NO_RENAME_BUILTIN_TABLE, pTable->m_strName),
                       MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CTableNameDlg dlg;
    dlg.m_strName = pTable->m_strName;
    std::string strName;
    for (;;)
    {
        if (dlg.DoModal() != IDOK)
            return;
        strName = TableNameAsRead(dlg.m_strName);
        if (strName.empty())
            return;
        // Two tables of one name would become one when the file is read again.
        const CResponseTable* pOther = FindTable(m_doc.GetTableList(), strName);
        // Finding the table itself is no clash: confirming its present name ends the loop and goes
        // on to the rename.
        if (!pOther || pOther == pTable)
            break;
        // The name dialog opens again on what was typed, to be corrected or cancelled.
        ShowMessageBox(IDS_TABLE_NAME_EXISTS, FormatString1(IDS_TABLE_NAME_EXISTS, strName),
                       MB_OK | MB_ICONEXCLAMATION);
    }
    m_doc.RenameTable(*pTable, strName);
    FillTablesList(strName);
}

void CResponseTablesDlg::OnClickedDeleteTable()
{
    CResponseTable* pTable = SelectedTable();
    if (!pTable)
        return;
    // Both values are copied while the table still exists, since pTable must not be read after
    // DeleteTable.
    const bool bReset = pTable->m_pBuiltIn != nullptr;
    const std::string strName = pTable->m_strName;
    std::string strText = FormatString2(IDS_DELETE_OR_RESET_TABLE, bReset ? "Reset" : "Delete", strName);
    if (ShowMessageBox(IDS_DELETE_OR_RESET_TABLE, strText, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
        return;
    if (bReset)
        m_doc.ResetTable(*pTable);
    else
        m_doc.DeleteTable(*pTable);
    // After a reset the same table is selected again by its name; after a delete no table is.
    FillTablesList(bReset ? strName : std::string());
}

void CResponseTablesDlg::OnClickedLoadDefaultTables()
{
    if (ShowMessageBox(IDS_LOAD_DEFAULT_TABLES, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
        return;
    m_doc.LoadDefaultTables();
    // The pointers in the list may no longer match the document's tables, so the refill follows at
    // once.
    FillTablesList(std::string());
}

// --- entries

void CResponseTablesDlg::FillResponsesList(const std::string& strWantedResult)
{
    UntickActions();
    m_pResponses->ResetContent();
    if (const CResponseTable* pTable = SelectedTable())
    {
        std::vector<SResponseLine> lines = BuildResponseLines(*pTable);
        // Setting the room aside first keeps a long list from growing line by line.
        m_pResponses->InitStorage(lines.size());
        for (SResponseLine& line : lines)
        {
            int nLine = m_pResponses->AddString(std::move(line.strText));
            m_pResponses->SetItemData(nLine, EntryData(line.bBuiltIn, line.nIndex));
        }
        if (!strWantedResult.empty())
        {
            // The padding and the tab make this prefix search match a whole number: "5" is looked
            // up as four blanks, "5" and a tab, which fits neither 50 nor 15.
            int nWanted = m_pResponses->FindString(-1, ResultColumn(strWantedResult));
            if (nWanted >= 0)
                m_pResponses->SetCurSel(nWanted);
        }
    }
    // With no entry selected this only sets the entry buttons.
    ShowEntry();
}

bool CResponseTablesDlg::SelectedEntry(bool& bBuiltIn, std::size_t& nIndex) const
{
    int nLine = m_pResponses->GetCurSel();
    // The output arguments stay untouched here, so callers may use them only after a true result.
    if (nLine < 0)
        return false;
    std::intptr_t nData = m_pResponses->GetItemData(nLine);
    bBuiltIn = nData < 0;
    // Reverses EntryData: -3 is built-in position 2, while 3 is own position 3.
    nIndex = static_cast<std::size_t>(bBuiltIn ? -1 - nData : nData);
    return true;
}

const std::string& CResponseTablesDlg::EntryText(const CResponseTable& table, bool bBuiltIn,
                                                 std::size_t nIndex) const
{
    // The result refers into the table's own list, so it must not be used once that list has been
    // changed. A built-in position needs a table whose m_pBuiltIn is set.
    return bBuiltIn ? table.m_pBuiltIn->at(nIndex) : table.m_entries.at(nIndex);
}

void CResponseTablesDlg::StoreEntry(CResponseTable& table, bool bBuiltIn, std::size_t nIndex,
                                    std::string strEntry)
{
    // The built-in list is not written to: the changed text becomes an own entry.
    // BuildResponseLines then hides the built-in entry as long as both have the same result; under
    // a new number both are listed.
    if (bBuiltIn)
        m_doc.AppendEntry(table, std::move(strEntry));
    else
        m_doc.ChangeEntry(table, nIndex, std::move(strEntry));
}

void CResponseTablesDlg::ShowEntry()
{
    // All boxes are cleared first, so they stay empty without an entry, and the last loop only has
    // to tick the ones the entry names.
    UntickActions();
    const CResponseTable* pTable = SelectedTable();
    bool bBuiltIn = false;
    std::size_t nIndex = 0;
    const bool bEntry = pTable && SelectedEntry(bBuiltIn, nIndex);
    // The entry buttons are greyed while they would have nothing to act on.
    m_pAddEntry->Enable(pTable != nullptr);
    m_pEditEntry->Enable(bEntry);
    // Built-in entries cannot be deleted, only covered by an own entry.
    m_pDeleteEntry->Enable(bEntry && !bBuiltIn);
    // A button greyed under the focus (Del pressed by its mnemonic) hands it to the
    // list it acts on, so that the keys, Enter for Close among them, go on working.
    const unsigned nFocusID = GetFocusID();
    if ((nFocusID == IDC_ENTRY_ADD || nFocusID == IDC_ENTRY_EDIT || nFocusID == IDC_ENTRY_DELETE) &&
        !GetControl(nFocusID).IsEnabled())
        SetFocus(IDC_ENTRIES_LIST);
    if (!bEntry)
        return;
    const std::string& strEntry = EntryText(*pTable, bBuiltIn, nIndex);

    if (!bBuiltIn)
    {
        // The ';' closes the number, so that "R=1;" does not occur within "R=10;".
        std::string strItem = "R=" + EntryValue(strEntry, "R=") + ";";
        const bool bHides = FindEntry(*pTable, strItem, EEntryList::BuiltIn) != ENTRY_NOT_FOUND;
        // Deleting an own entry that covers a built-in one brings the built-in one back, which the
        // caption calls a reset.
        m_pDeleteEntry->SetText(bHides ? "&Reset" : "&Del");
    }
    for (unsigned nBoxID : BoxesNamedBy(EntryValue(strEntry, "A=")))
        GetControl(nBoxID).SetCheck(1);
}

void CResponseTablesDlg::UntickActions()
{
    for (const SResponseAction& action : ResponseActions())
        GetControl(action.nBoxID).SetCheck(0);
}

std::string CResponseTablesDlg::ActionsFromBoxes() const
{
    // The boxes are gathered in the order of ResponseActions, whatever order they were clicked in.
    std::vector<unsigned> ticked;
    for (const SResponseAction& action : ResponseActions())
        if (GetControl(action.nBoxID).GetCheck())
            ticked.push_back(action.nBoxID);
    return ActionsOfBoxes(ticked);
}

void CResponseTablesDlg::OnSelChangeResponses()
{
    ShowEntry();
}

void CResponseTablesDlg::OnClickedAction()
{
    CResponseTable* pTable = SelectedTable();
    bool bBuiltIn = false;
    std::size_t nIndex = 0;
    // A box clicked while no entry is selected changes nothing in the document.
    if (!pTable || !SelectedEntry(bBuiltIn, nIndex))
        return;
    const std::string& strText = EntryText(*pTable, bBuiltIn, nIndex);
    std::string strEntry = bBuiltIn ? BuiltInCopy(strText) : strText;
    ReplaceEntryItem(strEntry, "A=", ActionsFromBoxes());
    // The result is read before the text is moved into StoreEntry, because strEntry cannot be
    // relied on afterwards.
    std::string strResult = EntryValue(strEntry, "R=");
    // An own entry needs no refill: its line shows only the result and the message, and its
    // position stays the same.
    StoreEntry(*pTable, bBuiltIn, nIndex, std::move(strEntry));
    // The own copy takes the built-in entry's place in the list.
    if (bBuiltIn)
        FillResponsesList(strResult);
}

void CResponseTablesDlg::OnClickedAdd()
{
    CResponseTable* pTable = SelectedTable();
    if (!pTable)
        return;
    CResponseEntryDlg dlg;
    bool bBuiltIn = false;
    std::size_t nIndex = 0;
    if (SelectedEntry(bBuiltIn, nIndex))
    {
        const std::string& strEntry = EntryText(*pTable, bBuiltIn, nIndex);
        // Proposes the number after the selected one: 12 gives 13, and 65535 wraps to 0 in the
        // cast. An entry without a result leaves the dialog's own initial number.
        if (HasResult(strEntry))
            dlg.m_nResultCode = static_cast<std::uint16_t>(EntryResultNumber(strEntry) + 1);
    }
    if (dlg.DoModal() != IDOK)
        return;
    const std::string strResult = std::to_string(dlg.m_nResultCode);
    // AddEntry is given no table, so the ID= item is what names it.
    std::string strEntry = "ID=" + pTable->m_strName + ";R=" + strResult + ";M=" + dlg.m_strMessage + ";A=;";
    // A duplicate result has been reported and changes nothing.
    if (m_doc.AddEntry(strEntry))
        FillResponsesList(strResult);
}

void CResponseTablesDlg::OnClickedEdit()
{
    CResponseTable* pTable = SelectedTable();
    bool bBuiltIn = false;
    std::size_t nIndex = 0;
    if (!pTable || !SelectedEntry(bBuiltIn, nIndex))
        return;
    const std::string& strSelected = EntryText(*pTable, bBuiltIn, nIndex);
    // Kept apart from the number, since EntryResultNumber gives 0 both for a missing R= item and
    // for "R=0;".
    const bool bHadResult = HasResult(strSelected);
    CResponseEntryDlg dlg;
    dlg.m_nResultCode = EntryResultNumber(strSelected);
    dlg.m_strMessage = EntryValue(strSelected, "M=");
    const std::uint16_t nOldResult = dlg.m_nResultCode;
    if (dlg.DoModal() != IDOK)
        return;

    const std::string strResult = std::to_string(dlg.m_nResultCode);
    // An entry that had no result number takes one now: it must not be another's either.
    if (!bHadResult || dlg.m_nResultCode != nOldResult)
    {
        const std::string strItem = "R=" + strResult + ";";
        // Only own entries count as duplicates. The number of a built-in entry may be taken, and
        // the own entry then hides it.
        if (FindEntry(*pTable, strItem, EEntryList::Own) != ENTRY_NOT_FOUND)
        {
            ShowMessageBox(IDS_DUPLICATE_ENTRY, FormatString2(IDS_DUPLICATE_ENTRY, pTable->m_strName, strItem),
                           MB_OK | MB_ICONEXCLAMATION);
            // The edit is dropped here with the document unchanged.
            return;
        }
    }
    std::string strEntry = bBuiltIn ? BuiltInCopy(strSelected) : strSelected;
    // Each call moves its item to the end. With result 2 and message b, "ID=X;R=1;A=;M=a;" becomes
    // "ID=X;A=;M=a;R=2;" and then "ID=X;A=;R=2;M=b;".
    ReplaceEntryItem(strEntry, "R=", strResult);
    ReplaceEntryItem(strEntry, "M=", dlg.m_strMessage);
    StoreEntry(*pTable, bBuiltIn, nIndex, std::move(strEntry));
    FillResponsesList(strResult);
}

void CResponseTablesDlg::OnClickedDeleteEntry()
{
    CResponseTable* pTable = SelectedTable();
    bool bBuiltIn = false;
    std::size_t nIndex = 0;
    // The greyed button is not relied on: a built-in position used on m_entries would hit the
    // wrong entry or none.
    if (!pTable || !SelectedEntry(bBuiltIn, nIndex) || bBuiltIn)
        return;
    // Selected again by its result, so that the built-in entry it hid shows in its place.
    std::string strResult = EntryValue(pTable->m_entries.at(nIndex), "R=");
    // Later entries may move up by one, so the positions held in the list are out of date until
    // the refill below.
    m_doc.DeleteEntry(*pTable, nIndex);
    FillResponsesList(strResult);
}

// --- the editor

void CResponseTablesDlg::OnClickedClose()
{
    // The name is read only now, so that a table created or renamed during the visit is handed
    // back under its current name.
    const CResponseTable* pTable = SelectedTable();
    m_strTableName = pTable ? pTable->m_strName : std::string();
    EndDialog(IDOK);
}

void CResponseTablesDlg::OnClickedHelp()
{
    // Without an application object the button does nothing.
    if (CWinApp* pApp = CWinApp::GetApp())
        pApp->WinHelp(HID_BASE_RESOURCE + IDD_RESPONSE_TABLES);
}
