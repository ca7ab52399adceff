// The lists of the real dialogs keep the line the program selects in view: a
// refill after a change to an entry, a volume just added.
#include "DialogUser.h"

#include "res/ResourceIds.h"

#include <QListView>

namespace
{
// Drives the real dialogs through steps queued with m_user.Add and checks that a list's selected
// line lies inside its viewport. Each step runs inside the modal loop of the dialog it waits for,
// so the queue has to be complete before Play runs the command that opens the first one. Selection
// and line numbers come from the model's control, positions from the Qt list view. Each dialog
// needs a step that closes it, because polling and its timeout stop once the queue is empty.
class CDialogListsTest : public CShellDialogTest
{
};

// Whether the list's selected line (the first, with several) shows whole.
::testing::AssertionResult SelectionShows(CQtWindowWidget& w, unsigned nID)
{
    auto* pList = qobject_cast<QListView*>(w.GetControlWidget(nID));
    if (!pList)
        return ::testing::AssertionFailure() << "no list " << nID;
    const QModelIndexList selected = pList->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return ::testing::AssertionFailure() << "nothing selected in " << nID;
    // visualRect is in viewport coordinates, so it can be held against the viewport's own
    // rectangle. All four edges must be inside: a line cut in half counts as out of view.
    const QRect line = pList->visualRect(selected.front());
    if (!pList->viewport()->rect().contains(line))
        return ::testing::AssertionFailure() << "line " << selected.front().row() << " of " << nID << " is out of view";
    return ::testing::AssertionSuccess();
}

// The list must have a line, as the row clicked is the count less one. The scroll comes first, or
// the line could lie outside the viewport and the click would miss it.
void ClickLastLine(CQtWindowWidget& w, unsigned nID)
{
    auto* pList = qobject_cast<QListView*>(w.GetControlWidget(nID));
    const QModelIndex last = pList->model()->index(pList->model()->rowCount() - 1, 0);
    pList->scrollTo(last);
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, pList->visualRect(last).center());
}

TEST_F(CDialogListsTest, TheResponsesListKeepsABuiltInEntryInViewAfterAnActionIsTickedAndAfterDel)
{
    StartWith("[CORVANE]\r\nRESPONSE(ID=INTERNAL)\r\n");
    m_user.Add("Edit Response Tables", [](CQtWindowWidget& w) {
        auto* pTables = qobject_cast<QListView*>(w.GetControlWidget(IDC_TABLES_LIST));
        const QModelIndex internal = pTables->model()->match(pTables->model()->index(0, 0), Qt::DisplayRole,
                                                             QStringLiteral("INTERNAL"))
                                         .value(0);
        QTest::mouseClick(pTables->viewport(), Qt::LeftButton, {}, pTables->visualRect(internal).center());
        CControl& entries = w.GetModel().GetControl(IDC_ENTRIES_LIST);
        // With few entries the last line would show without scrolling, and the checks after each
        // refill would prove nothing.
        ASSERT_GT(entries.GetCount(), 8) << "more built-in entries than the list shows";
        ClickLastLine(w, IDC_ENTRIES_LIST);
        const int nLine = entries.GetCurSel();
        ASSERT_EQ(nLine, entries.GetCount() - 1);
        ASSERT_TRUE(SelectionShows(w, IDC_ENTRIES_LIST));

        ClickButton(w, IDC_ACTION_CONSOLE); // the entry's own copy takes its place
        EXPECT_EQ(entries.GetCurSel(), nLine);
        EXPECT_TRUE(SelectionShows(w, IDC_ENTRIES_LIST)) << "after the tick";

        ClickButton(w, IDC_ENTRY_DELETE); // back to the built-in one
        EXPECT_EQ(entries.GetCurSel(), nLine);
        EXPECT_TRUE(SelectionShows(w, IDC_ENTRIES_LIST)) << "after Del";
        ClickButton(w, IDC_TABLES_CLOSE);
    });
    Play([&] { ChooseMenuItem(ID_RESPONSE_TABLES); });
}

TEST_F(CDialogListsTest, TheServerScannersVolumeListShowsAVolumeJustAdded)
{
    m_boxes.Answer(IDCANCEL); // the volume list changed: not kept
    StartWith("[CORVANE]\r\n"
              "VOLUMELIST(VOLUMES=SYS:,VOL01:,VOL02:,VOL03:,VOL04:,VOL05:,VOL06:,VOL07:,VOL08:,VOL09:,VOL10:)\r\n"
              "EVENT(TITLE=Backup;COMMAND=NQUELLSC SYS:;DAY=3;TIME=22:15;TIMEDESC=Weekly on Wed at 22:15.)\r\n");
    // Poll queues its next timer before this click runs, so the later steps still get their turn
    // while the click waits for the nested dialog to close.
    m_user.Add("Schedule Event", [](CQtWindowWidget& w) { ClickButton(w, IDC_EVENT_SCANNER); });
    m_user.Add("NetWare Quellscan Options", [](CQtWindowWidget& w) { ClickButton(w, IDC_NQS_ADD); });
    m_user.Add("New Volumes", [](CQtWindowWidget& w) {
        TypeInto(w, IDC_NEW_VOLUMES_TEXT, QStringLiteral("ZZZ"));
        ClickButton(w, IDOK);
    });
    // The options dialog stays visible behind New Volumes, so its caption alone would match too
    // early; the third argument holds this step back until New Volumes has gone.
    m_user.Add(
        "NetWare Quellscan Options",
        [](CQtWindowWidget& w) {
            CControl& volumes = w.GetModel().GetControl(IDC_NQS_VOLUMES);
            // The name was typed without a colon; the list holds it with one.
            const int nLine = volumes.FindStringExact(-1, "ZZZ:");
            ASSERT_GE(nLine, 8);
            EXPECT_TRUE(volumes.GetSel(nLine));
            auto* pList = qobject_cast<QListView*>(w.GetControlWidget(IDC_NQS_VOLUMES));
            EXPECT_TRUE(pList->viewport()->rect().contains(pList->visualRect(pList->model()->index(nLine, 0))))
                << "the volume added shows";
            ClickButton(w, IDCANCEL);
        },
        "New Volumes");
    m_user.Add(
        "Schedule Event", [](CQtWindowWidget& w) { ClickButton(w, IDCANCEL); }, "NetWare Quellscan Options");

    const QRect rect = ListView()->visualRect(ListView()->model()->index(0, 0));
    QTest::mouseClick(ListView()->viewport(), Qt::LeftButton, {}, rect.center());
    Play([&] { PressKey(Qt::Key_Return); });
}
} // namespace
