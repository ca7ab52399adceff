#pragma once
#include "config/ZelDoc.h"
#include "platform/Dialog.h"
#include "platform/MessageMap.h"

#include <cstdint>
#include <string>

class CControl;
class CResponseTable;

// "Edit Response Tables": creates, renames, deletes and resets the document's
// response tables, adds, edits and deletes their entries and sets each entry's
// actions. Every change goes into the document at once; closing undoes nothing.
// All the changes of one visit, from the editor's creation to its end, are one
// step of the document's Undo.
//
// Opened from the Configure menu with no table named, or from a Response field's
// ">>" button with the field's text:
//
//   CResponseTablesDlg dlg(doc, strResponse);
//   dlg.DoModal();
//   strResponse = dlg.GetTableName();
class CResponseTablesDlg : public CDialog
{
public:
    // strTableName: the table to select first (the first whose name begins with
    // it, ignoring case; one of exactly that name before any other); empty for none.
    CResponseTablesDlg(CZelDoc& doc, std::string strTableName = std::string());

    // The table handed back, whichever way the editor ended: Close gives the
    // selected table's name (empty when none is selected), Escape the name it was given.
    const std::string& GetTableName() const { return m_strTableName; }

    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    bool OnNotify(ENotify eNotify, unsigned nID) override;

private:
    // Tables.
    void OnSelChangeTables();
    void OnClickedCreate();
    void OnClickedRename();
    void OnClickedDeleteTable();
    void OnClickedLoadDefaultTables();
    // Entries.
    void OnSelChangeResponses();
    void OnClickedAdd();
    void OnClickedEdit();
    void OnClickedDeleteEntry();
    void OnClickedAction();
    // The editor.
    void OnClickedClose();
    void OnClickedHelp();

    // Lists the tables and selects strSelect (none when empty); the table buttons
    // and the responses list follow.
    void FillTablesList(const std::string& strSelect);
    void SelectTable(const std::string& strName);
    void ShowTableButtons();
    void FillResponsesList(const std::string& strWantedResult);
    void ShowEntry();
    void UntickActions();
    std::string ActionsFromBoxes() const;

    CResponseTable* SelectedTable() const;
    // The selected line's entry: an own entry's position, or a built-in one's.
    bool SelectedEntry(bool& bBuiltIn, std::size_t& nIndex) const;
    const std::string& EntryText(const CResponseTable& table, bool bBuiltIn, std::size_t nIndex) const;
    // Stores the changed text of the selected entry: over an own entry, or as a
    // new own entry in place of a built-in one.
    void StoreEntry(CResponseTable& table, bool bBuiltIn, std::size_t nIndex, std::string strEntry);

    static const SMessageEntry<CResponseTablesDlg> s_messageMap[];

    CZelDoc& m_doc;
    CZelDoc::CUserStep m_step;
    std::string m_strTableName;

    // Bound by the data exchange.
    CControl* m_pTables = nullptr;
    CControl* m_pResponses = nullptr;
    CControl* m_pDeleteTable = nullptr;
    CControl* m_pRenameTable = nullptr;
    CControl* m_pAddEntry = nullptr;
    CControl* m_pEditEntry = nullptr;
    CControl* m_pDeleteEntry = nullptr;
};
