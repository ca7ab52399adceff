/*
 * Checks how a combo box is filled with a document's response tables, and how the tables editor
 * opened from that box hands a name back to it. The fixture pairs a document, holding the built-in
 * tables and NIGHTLY, with a window model of two combo boxes. The listing tests change the
 * document and list again to see what the box keeps. The editor tests announce the modal dialog to
 * a runner first, whose callback then plays the user while EditResponseTables is still running.
 */
#include "responses/ResponseField.h"

#include "config/BuiltInTables.h"
#include "config/ZelDoc.h"
#include "support/TestModalRunner.h"
#include "platform/WindowModel.h"
#include "res/ResourceIds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace
{
constexpr unsigned ID_SORTED = 106;
constexpr unsigned ID_UNSORTED = 107;

// The two boxes differ in CBS_SORT alone, apart from ID and place, so a difference in their lists'
// order comes from that style.
const SControlTemplate s_controls[] = {
    {EControlKind::ComboBox, ID_SORTED, "", 0, 0, 100, 60, WS_TABSTOP | CBS_DROPDOWN | CBS_SORT},
    {EControlKind::ComboBox, ID_UNSORTED, "", 0, 20, 100, 60, WS_TABSTOP | CBS_DROPDOWN},
};
// The closing 2 matches the number of controls in s_controls and has to change with it.
const SDialogTemplate s_template = {9001, "Response field", 120, 40, "MS Sans Serif", 8, s_controls, 2};

class ResponseFieldTest : public ::testing::Test
{
protected:
    ResponseFieldTest()
    {
        // The built-in tables are loaded before the document is set up and NIGHTLY is added last;
        // the expected lists rely on this order.
        LoadBuiltInTables();
        m_doc.OnNewDocument();
        m_doc.CreateTable("NIGHTLY");
        m_window.CreateControls();
    }

    static std::vector<std::string> Items(const CControl& combo)
    {
        std::vector<std::string> items;
        for (const auto& item : combo.GetItems())
            items.push_back(item.strText);
        return items;
    }

    CZelDoc m_doc;
    CWindowModel m_window{s_template};
};

TEST_F(ResponseFieldTest, ListsTheTablesInTheDocumentsOrderAndASortedBoxSortsThem)
{
    ListResponseTables(m_doc, m_window.GetControl(ID_UNSORTED));
    EXPECT_THAT(Items(m_window.GetControl(ID_UNSORTED)),
                ElementsAre("INTERNAL", "QSSTANDARD", "QSEXTENDED", "NIGHTLY"));
    ListResponseTables(m_doc, m_window.GetControl(ID_SORTED));
    EXPECT_THAT(Items(m_window.GetControl(ID_SORTED)),
                ElementsAre("INTERNAL", "NIGHTLY", "QSEXTENDED", "QSSTANDARD"));
}

TEST_F(ResponseFieldTest, EachListingReplacesTheOldOneAndKeepsTheTypedText)
{
    CControl& field = m_window.GetControl(ID_SORTED);
    ListResponseTables(m_doc, field);
    m_window.Type(ID_SORTED, "no such table");
    // One table goes and another comes, so a listing that only added items would still show
    // NIGHTLY. The dereference relies on the constructor having created that table.
    m_doc.DeleteTable(*FindTable(m_doc.GetTableList(), "NIGHTLY"));
    m_doc.CreateTable("WEEKLY");
    ListResponseTables(m_doc, field);
    EXPECT_THAT(Items(field), ElementsAre("INTERNAL", "QSEXTENDED", "QSSTANDARD", "WEEKLY"));
    EXPECT_EQ(field.GetText(), "no such table");
    // The kept text matches no table, so refilling the list must not select one.
    EXPECT_EQ(field.GetCurSel(), -1);
}

TEST_F(ResponseFieldTest, ADocumentWithoutTablesEmptiesTheList)
{
    CControl& field = m_window.GetControl(ID_UNSORTED);
    ListResponseTables(m_doc, field);
    // This removes the built-in tables from the document too, not just NIGHTLY.
    m_doc.DeleteContents();
    ListResponseTables(m_doc, field);
    EXPECT_EQ(field.GetCount(), 0);
}
struct SEditorEnding
{
    const char* pszName;
    const char* pszField;                 // the field's text when ">>" is pressed
    std::function<void(CDialog&)> fnEnd;  // what the user does in the editor
    // The field's text after the editor has closed; empty means the field was cleared.
    const char* pszHandedBack;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SEditorEnding. Failure messages then show the case's name.
void PrintTo(const SEditorEnding& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class ResponseFieldEditor : public ResponseFieldTest, public ::testing::WithParamInterface<SEditorEnding>
{
};

TEST_P(ResponseFieldEditor, FieldTakesTheNameTheEditorHandsBack)
{
    const SEditorEnding& c = GetParam();
    CControl& field = m_window.GetControl(ID_SORTED);
    field.SetText(c.pszField);
    CTestModalRunner runner;
    std::string strSelectedFirst;
    runner.Expect(IDD_RESPONSE_TABLES, [&](CDialog& dlg) {
        const CControl& tables = dlg.GetControl(IDC_TABLES_LIST);
        // An empty field opens the editor with nothing selected, and then there is no item text to
        // fetch. The selection is noted before fnEnd can change it.
        if (tables.GetCurSel() >= 0)
            strSelectedFirst = tables.GetItemText(tables.GetCurSel());
        c.fnEnd(dlg);
    });
    EditResponseTables(m_doc, field);
    EXPECT_THAT(runner.GetOpened(), ElementsAre(IDD_RESPONSE_TABLES));
    // Both "nightly" and "nigh" must select NIGHTLY, so case does not matter and the beginning of
    // a name is enough.
    EXPECT_EQ(strSelectedFirst, std::string(c.pszField).empty() ? "" : "NIGHTLY");
    EXPECT_EQ(field.GetText(), c.pszHandedBack);
}

// Closing hands back the selected table's own spelling, or an empty text when none is selected.
// Escape leaves the field as it was.
INSTANTIATE_TEST_SUITE_P(
    All, ResponseFieldEditor,
    ::testing::Values(
        SEditorEnding{"CloseWithTheFieldsTable", "nightly", [](CDialog& dlg) { dlg.Click(IDC_TABLES_CLOSE); },
                      "NIGHTLY"},
        SEditorEnding{"CloseWithAnotherTable", "NIGHTLY",
                      [](CDialog& dlg) {
                          // A search after -1 starts at the first line, so the test need not know
                          // where the table stands in the list.
                          const int nLine = dlg.GetControl(IDC_TABLES_LIST).FindStringExact(-1, "QSEXTENDED");
                          dlg.ChooseItem(IDC_TABLES_LIST, nLine);
                          dlg.PressEnter();
                      },
                      "QSEXTENDED"},
        SEditorEnding{"CloseWithNothingSelected", "NIGHTLY",
                      [](CDialog& dlg) {
                          dlg.ChooseItem(IDC_TABLES_LIST, -1);
                          dlg.Click(IDC_TABLES_CLOSE);
                      },
                      ""},
        SEditorEnding{"CloseFromAnEmptyField", "", [](CDialog& dlg) { dlg.Click(IDC_TABLES_CLOSE); }, ""},
        SEditorEnding{"EscapeGivesTheTextBack", "nigh",
                      [](CDialog& dlg) {
                          // Another line is chosen first, so that Escape has a changed selection
                          // to discard.
                          dlg.ChooseItem(IDC_TABLES_LIST, 0);
                          dlg.PressEscape();
                      },
                      "nigh"}),
    [](const auto& info) { return std::string(info.param.pszName); });
} // namespace
