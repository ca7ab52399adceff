/*
 * Checks how the volume list, the All Volumes box, Add and Del work together in the server scan
 * dialog. The selection in the list box decides which volumes the command names, and the names in
 * the box become the volume list when OK is confirmed. Add opens the New Volumes dialog, whose
 * text is split into names that are entered and selected; Del removes the selected ones after a
 * question. Both work on the open dialog, and Cancel discards what they did.
 */
#include "scanners/NewVolumesDlg.h"
#include "scanners/ServerScanDlg.h"

#include "ServerScanDlgFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace server_scan_test;

namespace
{
// --- volumes

TEST_F(ServerScanDlgTest, TheSelectionWritesTheVolumesInTheListsOrder)
{
    ASSERT_EQ(Run("NQUELLSC VOL1: SYS:", "SYS:,VOL1:,VOL2:", [&](CServerScanDlg& dlg) {
                  // Until the selection is touched, the command keeps its own order of volumes.
                  EXPECT_EQ(Preview(dlg), "NQUELLSC VOL1: SYS:");
                  // Chosen in the order 2, 0, 1 on purpose: the command must follow the list from
                  // top to bottom, not the order of the clicks.
                  dlg.SelectItems(VOLUMES, {2, 0, 1});
                  EXPECT_EQ(Preview(dlg), "NQUELLSC SYS: VOL1: VOL2:");
                  dlg.SelectItems(VOLUMES, {});
                  EXPECT_EQ(Preview(dlg), "NQUELLSC");
              }),
              IDOK);
    EXPECT_EQ(m_dlg.m_strCommand, "NQUELLSC");
}

TEST_F(ServerScanDlgTest, AllVolumesSwitchesTheVolumeChoiceOffAndOn)
{
    ASSERT_EQ(Run("NQUELLSC SYS:", "SYS:,VOL1:", [&](CServerScanDlg& dlg) {
                  dlg.Click(ALLVOL);
                  EXPECT_EQ(Preview(dlg), "NQUELLSC /ALLVOLUMES");
                  // ALLVOL itself stays enabled; otherwise the choice could not be taken back.
                  EXPECT_EQ(Disabled(dlg, {VOLUMES, ADD, DEL, ALLVOL}), (std::vector<unsigned>{VOLUMES, ADD, DEL}));
                  dlg.Click(ALLVOL);
                  EXPECT_EQ(Disabled(dlg, {VOLUMES, ADD, DEL, ALLVOL}), std::vector<unsigned>{});
                  // The selection survives while the list is disabled, so SYS: returns without
                  // being chosen again.
                  EXPECT_EQ(Preview(dlg), "NQUELLSC SYS:");
              }),
              IDOK);
}

TEST_F(ServerScanDlgTest, AddAppendsColonsAndSelectsTheNames)
{
    // Three names with uneven blanks, one with its colon already there. SYS: is in the list, so it
    // must be selected and not entered a second time.
    ExpectNewVolumes("vol1  vol2: sys");
    ASSERT_EQ(Run("NQUELLSC", "SYS:,VOL3:", [&](CServerScanDlg& dlg) {
                  dlg.Click(ADD);
                  // The names end up sorted, with VOL3: last and still unselected because it was
                  // not typed.
                  EXPECT_EQ(Lines(dlg.GetControl(VOLUMES)), "SYS:*,VOL1:*,VOL2:*,VOL3:");
                  EXPECT_EQ(Preview(dlg), "NQUELLSC SYS: VOL1: VOL2:");
              }),
              IDOK);
    EXPECT_EQ(m_dlg.m_strVolumeList, "SYS:,VOL1:,VOL2:,VOL3:");
}

// The volume list joins its names with ',': a comma typed between names
// separates them, as a blank does, and is never part of a name (the list
// would read back as other volumes).
TEST_F(ServerScanDlgTest, AddTakesACommaForASeparatorAsTheListDoes)
{
    // Commas with and without blanks around them, and one at the end that must not produce an
    // empty name.
    ExpectNewVolumes("vol1,vol2:, sys ,");
    ASSERT_EQ(Run("NQUELLSC", "SYS:,VOL3:", [&](CServerScanDlg& dlg) {
                  dlg.Click(ADD);
                  EXPECT_EQ(Lines(dlg.GetControl(VOLUMES)), "SYS:*,VOL1:*,VOL2:*,VOL3:");
                  EXPECT_EQ(Preview(dlg), "NQUELLSC SYS: VOL1: VOL2:");
              }),
              IDOK);
    EXPECT_EQ(m_dlg.m_strVolumeList, "SYS:,VOL1:,VOL2:,VOL3:");
}

TEST_F(ServerScanDlgTest, AddKeepsTheSelectionMadeBefore)
{
    ExpectNewVolumes("VOL2");
    ASSERT_EQ(Run("NQUELLSC VOL1:", "", [&](CServerScanDlg& dlg) { dlg.Click(ADD); }), IDOK);
    // VOL1: came from the command and was selected at opening; adding VOL2: must not clear that.
    EXPECT_EQ(Lines(m_dlg.GetControl(VOLUMES)), "VOL1:*,VOL2:*");
    EXPECT_EQ(m_dlg.m_strCommand, "NQUELLSC VOL1: VOL2:");
}

// One way to leave New Volumes without adding a name.
struct SAddNothingCase
{
    const char* pszName;
    const char* pszTyped;
    // The button that closes New Volumes: IDCANCEL throws away typed names, while IDOK has nothing
    // to add in these rows.
    unsigned nButton;
};

class ServerScanAddNothingTest : public ServerScanDlgTest, public ::testing::WithParamInterface<SAddNothingCase>
{
};

TEST_P(ServerScanAddNothingTest, LeavesListAndCommand)
{
    ExpectNewVolumes(GetParam().pszTyped, GetParam().nButton);
    ASSERT_EQ(Run("NQUELLSC VOL1:", "SYS:", [&](CServerScanDlg& dlg) { dlg.Click(ADD); }), IDOK);
    // VOL1: is in the box because the command names it, not through Add.
    EXPECT_EQ(Lines(m_dlg.GetControl(VOLUMES)), "SYS:,VOL1:*");
    EXPECT_EQ(m_dlg.m_strCommand, "NQUELLSC VOL1:");
}

INSTANTIATE_TEST_SUITE_P(Adds, ServerScanAddNothingTest,
                         ::testing::Values(SAddNothingCase{"Cancelled", "VOL2", IDCANCEL},
                                           SAddNothingCase{"Empty", "", IDOK},
                                           SAddNothingCase{"Blanks", "   ", IDOK},
                                           SAddNothingCase{"Commas", ", ,,", IDOK}),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(ServerScanDlgTest, NewVolumesRefusesSemicolons)
{
    CNewVolumesDlg dlg;
    m_runner.Expect(IDD_NEW_VOLUMES, [](CDialog& d) {
        d.Type(NEWNAMES, "vol1; vol2");
        d.Click(IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // The ';' vanishes and the blank separates the names. There are no colons yet: the server scan
    // dialog appends them when it enters the names.
    EXPECT_EQ(dlg.m_strNewVolumes, "VOL1 VOL2");
}

TEST_F(ServerScanDlgTest, DelAsksOnlyWhenSomethingIsSelected)
{
    ASSERT_EQ(Run("NQUELLSC", "SYS:,VOL1:", [&](CServerScanDlg& dlg) { dlg.Click(DEL); }), IDOK);
    // A delete question would have been a second box.
    EXPECT_EQ(m_boxes.m_boxes.size(), 1u); // message 26 only
    EXPECT_EQ(m_dlg.m_strVolumeList, "SYS:,VOL1:");
}

TEST_F(ServerScanDlgTest, DelRemovesTheSelectedNamesFromListAndCommand)
{
    ASSERT_EQ(Run("NQUELLSC SYS: VOL2:", "SYS:,VOL1:,VOL2:", [&](CServerScanDlg& dlg) {
                  // Answers the delete question. Run queues the answer for its own OK later, so
                  // the order of the two boxes holds.
                  m_boxes.Answer(IDOK);
                  dlg.Click(DEL);
                  EXPECT_EQ(Lines(dlg.GetControl(VOLUMES)), "VOL1:");
                  // The removed names were the whole selection, so the command loses its volumes
                  // as well.
                  EXPECT_EQ(Preview(dlg), "NQUELLSC");
              }),
              IDOK);
    ASSERT_EQ(m_boxes.m_boxes.size(), 2u);
    EXPECT_EQ(m_boxes.m_boxes[0].strText, "Delete selected items from pick list?");
    EXPECT_EQ(m_boxes.m_boxes[0].nType, MB_OKCANCEL | MB_ICONQUESTION);
    EXPECT_EQ(m_boxes.m_boxes[0].nHelpContext, 0x30000u + 9);
    EXPECT_EQ(m_dlg.m_strVolumeList, "VOL1:");
}

TEST_F(ServerScanDlgTest, DelRefusedKeepsEverything)
{
    ASSERT_EQ(Run("NQUELLSC SYS:", "SYS:,VOL1:", [&](CServerScanDlg& dlg) {
                  m_boxes.Answer(IDCANCEL);
                  dlg.Click(DEL);
                  // The refused question also leaves the selection in place, which is why the
                  // command still names SYS: afterwards.
                  EXPECT_EQ(Lines(dlg.GetControl(VOLUMES)), "SYS:*,VOL1:");
              }),
              IDOK);
    EXPECT_EQ(m_dlg.m_strCommand, "NQUELLSC SYS:");
    EXPECT_EQ(m_dlg.m_strVolumeList, "SYS:,VOL1:");
}

TEST_F(ServerScanDlgTest, CancelAfterAddAndDelHandsTheVolumeListBackAsItCame)
{
    ExpectNewVolumes("VOL7");
    ASSERT_EQ(Run("NQUELLSC SYS:", "SYS:,vol1:", [&](CServerScanDlg& dlg) {
                  // VOL7: is selected by being added and SYS: by the command, so the following Del
                  // removes both and leaves vol1:.
                  dlg.Click(ADD);
                  m_boxes.Answer(IDOK);
                  dlg.Click(DEL);
                  EXPECT_EQ(Lines(dlg.GetControl(VOLUMES)), "vol1:");
                  // Ends the dialog inside the function, so Run does not press OK.
                  dlg.Click(IDCANCEL);
              }),
              IDCANCEL);
    // Neither the added nor the deleted names reach the caller, and vol1: keeps its lower case.
    EXPECT_EQ(m_dlg.m_strVolumeList, "SYS:,vol1:");
}

} // namespace
