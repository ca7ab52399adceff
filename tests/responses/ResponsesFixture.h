#pragma once
// The response tables editor on a new document: built-in tables loaded, message
// boxes answered from a script, the small dialogs run through the test runner.
#include "config/BuiltInTables.h"
#include "config/ResponseTable.h"
#include "config/ZelDoc.h"
#include "platform/Control.h"
#include "support/ScriptedMessageBox.h"
#include "res/StringIds.h"
#include "support/TestModalRunner.h"
#include "res/ResourceIds.h"
#include "responses/ResponseEntryDlg.h"
#include "responses/ResponseEntryText.h"
#include "responses/ResponseTablesDlg.h"
#include "responses/TableNameDlg.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class ResponsesTest : public ::testing::Test
{
protected:
    ResponsesTest()
    {
        LoadBuiltInTables();
        m_doc.OnNewDocument();
        m_doc.SetModifiedFlag(false);
    }

    ~ResponsesTest() override
    {
        EXPECT_TRUE(m_runner.GetUnused().empty()) << "a dialog the test expected never opened";
    }

    // The editor, started as DoModal starts it; the test then acts as the user.
    CResponseTablesDlg& Open(const std::string& strName = std::string())
    {
        m_pDlg = std::make_unique<CResponseTablesDlg>(m_doc, strName);
        m_pDlg->StartModal();
        return *m_pDlg;
    }
    CResponseTablesDlg& Dlg() { return *m_pDlg; }
    CControl& Tables() { return m_pDlg->GetControl(IDC_TABLES_LIST); }
    CControl& Responses() { return m_pDlg->GetControl(IDC_ENTRIES_LIST); }

    CResponseTable& Table(const std::string& strName)
    {
        CResponseTable* pTable = FindTable(m_doc.GetTableList(), strName);
        if (!pTable)
            throw std::logic_error("no table " + strName);
        return *pTable;
    }
    std::vector<std::string> TableNames() const
    {
        std::vector<std::string> names;
        for (const auto& pTable : m_doc.GetTableList())
            names.push_back(pTable->m_strName);
        return names;
    }

    static std::vector<std::string> Lines(const CControl& list)
    {
        std::vector<std::string> lines;
        for (const auto& item : list.GetItems())
            lines.push_back(item.strText);
        return lines;
    }
    // The selected line's text, or "(none)".
    static std::string Selected(const CControl& list)
    {
        int nLine = list.GetCurSel();
        return nLine < 0 ? "(none)" : list.GetItemText(nLine);
    }

    // The user clicks a table's line / the line of a result.
    void ChooseTable(const std::string& strName)
    {
        int nLine = -1;
        for (int n = 0; n < Tables().GetCount(); ++n)
            if (Tables().GetItemText(n) == strName)
                nLine = n;
        ASSERT_GE(nLine, 0) << "no line for table " << strName;
        Dlg().ChooseItem(IDC_TABLES_LIST, nLine);
    }
    void ChooseResult(const std::string& strResult)
    {
        int nLine = Responses().FindString(-1, ResultColumn(strResult));
        ASSERT_GE(nLine, 0) << "no line for result " << strResult;
        Dlg().ChooseItem(IDC_ENTRIES_LIST, nLine);
    }

    // The action boxes that are ticked, in dialog order.
    std::vector<unsigned> Ticked()
    {
        std::vector<unsigned> ticked;
        for (unsigned nID : {IDC_ACTION_APPLOG, IDC_ACTION_CONSOLE, IDC_ACTION_BROADCAST, IDC_ACTION_HOLD,
                             IDC_ACTION_DISCONNECT, IDC_ACTION_LOGOUT})
            if (m_pDlg->GetControl(nID).GetCheck())
                ticked.push_back(nID);
        return ticked;
    }

    // Queues the user's answer in the table name dialog: types strTyped (as is,
    // unless nullptr) and presses nButton. What the field held is kept in m_strShown.
    void ExpectName(const char* pszTyped, int nButton = IDOK)
    {
        m_runner.Expect<CTableNameDlg>(IDD_TABLE_NAME, [this, pszTyped, nButton](CTableNameDlg& dlg) {
            m_strShown = dlg.GetControl(IDC_TABLE_NAME).GetText();
            if (pszTyped)
                dlg.Type(IDC_TABLE_NAME, pszTyped);
            dlg.Click(nButton);
        });
    }
    // The same for the entry dialog: m_strShown holds the result it proposed,
    // m_strShownMessage its message.
    void ExpectEntry(const char* pszResult, const char* pszMessage, int nButton = IDOK)
    {
        m_runner.Expect<CResponseEntryDlg>(IDD_RESPONSE_ENTRY,
                                           [this, pszResult, pszMessage, nButton](CResponseEntryDlg& dlg) {
                                               m_strShown = dlg.GetControl(IDC_ENTRY_RESULT).GetText();
                                               m_strShownMessage = dlg.GetControl(IDC_ENTRY_MESSAGE).GetText();
                                               if (pszResult)
                                                   dlg.Type(IDC_ENTRY_RESULT, pszResult);
                                               if (pszMessage)
                                                   dlg.Type(IDC_ENTRY_MESSAGE, pszMessage);
                                               dlg.Click(nButton);
                                           });
    }

    CScriptedMessageBox m_boxes;
    CTestModalRunner m_runner;
    CZelDoc m_doc;
    std::unique_ptr<CResponseTablesDlg> m_pDlg;
    std::string m_strShown;
    std::string m_strShownMessage;
};
