#include "responses/ResponseField.h"

#include "config/BuiltInTables.h"
#include "config/ZelDoc.h"
#include "platform/WindowModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace
{
constexpr unsigned ID_SORTED = 106;
constexpr unsigned ID_UNSORTED = 107;

const SControlTemplate s_controls[] = {
    {EControlKind::ComboBox, ID_SORTED, "", 0, 0, 100, 60, WS_TABSTOP | CBS_DROPDOWN | CBS_SORT},
    {EControlKind::ComboBox, ID_UNSORTED, "", 0, 20, 100, 60, WS_TABSTOP | CBS_DROPDOWN},
};
const SDialogTemplate s_template = {9001, "Response field", 120, 40, "MS Sans Serif", 8, s_controls, 2};

class ResponseFieldTest : public ::testing::Test
{
protected:
    ResponseFieldTest()
    {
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
    m_doc.DeleteTable(*FindTable(m_doc.GetTableList(), "NIGHTLY"));
    m_doc.CreateTable("WEEKLY");
    ListResponseTables(m_doc, field);
    EXPECT_THAT(Items(field), ElementsAre("INTERNAL", "QSEXTENDED", "QSSTANDARD", "WEEKLY"));
    EXPECT_EQ(field.GetText(), "no such table");
    EXPECT_EQ(field.GetCurSel(), -1);
}

TEST_F(ResponseFieldTest, ADocumentWithoutTablesEmptiesTheList)
{
    CControl& field = m_window.GetControl(ID_UNSORTED);
    ListResponseTables(m_doc, field);
    m_doc.DeleteContents();
    ListResponseTables(m_doc, field);
    EXPECT_EQ(field.GetCount(), 0);
}
} // namespace
