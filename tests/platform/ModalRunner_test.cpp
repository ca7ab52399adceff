/*
 * Runs dialogs without a screen: a test runner stands in for the modal loop and hands each opened
 * dialog to the next queued script, which types and clicks until the dialog ends. Small dialogs
 * defined here give it a nested case and one that closes during its own initialisation. Scripts
 * must be queued before DoModal is called. An opening without a fitting script, or a script that
 * does not end its dialog, throws from DoModal and is recorded.
 */
#include "support/TestModalRunner.h"

#include "platform/ControlModelTemplates.h"
#include "platform/DataExchange.h"
#include "platform/MessageBox.h"
#include "platform/ModalRunner.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace test_templates;

namespace
{
// Asks for one text.
class CAnswerDlg : public CDialog
{
public:
    CAnswerDlg() : CDialog(s_small) {}
    // One exchange serves both directions: the member fills the control on opening, and takes the
    // control's text when OK closes the dialog.
    void DoDataExchange(CDataExchange& dx) override { ExchangeText(dx, ID_ANSWER, m_strAnswer); }
    std::string m_strAnswer;
};

// Its ">>" button asks for the name in a nested dialog.
class COuterDlg : public CDialog
{
public:
    COuterDlg() : CDialog(s_main) {}
    bool OnNotify(ENotify eNotify, unsigned nID) override;
    void DoDataExchange(CDataExchange& dx) override { ExchangeText(dx, ID_NAME, m_strName); }

    std::string m_strName = "old";
    int m_nInnerResult = 0;

private:
    void OnClickedMore()
    {
        CAnswerDlg inner;
        // Reads the control and not m_strName, which does not receive typed text until the outer
        // dialog is closed with OK.
        inner.m_strAnswer = GetControl(ID_NAME).GetText();
        m_nInnerResult = inner.DoModal();
        // After Cancel the name stays as it was.
        if (m_nInnerResult == IDOK)
            GetControl(ID_NAME).SetText(inner.m_strAnswer);
    }
    static const SMessageEntry<COuterDlg> s_messageMap[];
};

const SMessageEntry<COuterDlg> COuterDlg::s_messageMap[] = {
    {ENotify::Clicked, ID_MORE, &COuterDlg::OnClickedMore},
};

// The class's own map is tried first; what it does not handle, such as OK and Cancel, goes on to
// CDialog.
bool COuterDlg::OnNotify(ENotify eNotify, unsigned nID)
{
    return DispatchMessage(*this, s_messageMap, eNotify, nID) || CDialog::OnNotify(eNotify, nID);
}

// Refuses to open, as a dialog does that is given something it cannot edit.
class CRefusingDlg : public CDialog
{
public:
    CRefusingDlg() : CDialog(s_small) {}
    bool OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // Ends the dialog before a script could run, with the controls already set up by the base
        // class.
        EndDialog(IDCANCEL);
        return true;
    }
};
} // namespace

TEST(TestModalRunner, NestedDialogsRunTheirOwnScriptsInsideTheOuterOne)
{
    CTestModalRunner runner;
    runner.Expect<COuterDlg>(ID_TEMPLATE_MAIN, [](COuterDlg& dlg) {
        EXPECT_EQ(dlg.GetControl(ID_NAME).GetText(), "old");
        // Click returns only after the nested dialog has ended, so its result can be read on the
        // next line. The scripts below run inside these two clicks, in the order they are queued.
        dlg.Click(ID_MORE);
        EXPECT_EQ(dlg.m_nInnerResult, IDOK);
        dlg.Click(ID_MORE); // the second run is cancelled
        EXPECT_EQ(dlg.m_nInnerResult, IDCANCEL);
        dlg.Click(IDOK);
    });
    runner.Expect<CAnswerDlg>(ID_TEMPLATE_SMALL, [](CAnswerDlg& dlg) {
        EXPECT_EQ(dlg.GetControl(ID_ANSWER).GetText(), "old");
        EXPECT_EQ(dlg.GetFocusID(), ID_ANSWER);
        dlg.Type(ID_ANSWER, "new");
        dlg.PressEnter();
    });
    // The control holds "new" from the first run, and Escape drops what is typed here, so the
    // outer dialog ends with "new".
    runner.Expect(ID_TEMPLATE_SMALL, [](CDialog& dlg) {
        dlg.Type(ID_ANSWER, "dropped");
        dlg.PressEscape();
    });

    COuterDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strName, "new");
    EXPECT_EQ(runner.GetOpened(),
              (std::vector<unsigned>{ID_TEMPLATE_MAIN, ID_TEMPLATE_SMALL, ID_TEMPLATE_SMALL}));
    EXPECT_TRUE(runner.GetUnused().empty());
    EXPECT_TRUE(runner.GetFailures().empty());
}

TEST(TestModalRunner, AnUnexpectedDialogFailsTheTest)
{
    CTestModalRunner runner;
    runner.Expect(ID_TEMPLATE_MAIN, [](CDialog& dlg) { dlg.Click(ID_MORE); });
    COuterDlg dlg;
    // The nested dialog finds no script, and its exception passes through the click and the outer
    // script up to here.
    EXPECT_THROW(dlg.DoModal(), CModalScriptError);
    ASSERT_EQ(runner.GetFailures().size(), 1u);
    EXPECT_NE(runner.GetFailures()[0].find("template 9002"), std::string::npos)
        << runner.GetFailures()[0];
}

TEST(TestModalRunner, AScriptThatLeavesItsDialogOpenFailsTheTest)
{
    CTestModalRunner runner;
    // Types but never ends the dialog, so there is no result that DoModal could return.
    runner.Expect(ID_TEMPLATE_SMALL, [](CDialog& dlg) { dlg.Type(ID_ANSWER, "x"); });
    CAnswerDlg dlg;
    EXPECT_THROW(dlg.DoModal(), CModalScriptError);
    ASSERT_EQ(runner.GetFailures().size(), 1u);
    EXPECT_NE(runner.GetFailures()[0].find("left its dialog open"), std::string::npos);
}

TEST(TestModalRunner, AScriptForAnotherClassFailsTheTest)
{
    CTestModalRunner runner;
    // The template number fits, so it is the class of the dialog that must be refused.
    runner.Expect<COuterDlg>(ID_TEMPLATE_SMALL, [](COuterDlg& dlg) { dlg.Click(IDOK); });
    CAnswerDlg dlg;
    EXPECT_THROW(dlg.DoModal(), CModalScriptError);
}

TEST(TestModalRunner, ADialogItsInitialisationEndsNeedsNoScript)
{
    CTestModalRunner runner;
    CRefusingDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The dialog still counts as opened, though no script was asked for.
    EXPECT_EQ(runner.GetOpened(), std::vector<unsigned>{ID_TEMPLATE_SMALL});
    EXPECT_TRUE(runner.GetFailures().empty());
}

TEST(TestModalRunner, ScriptsNeverRunAreListed)
{
    CTestModalRunner runner;
    runner.Expect(ID_TEMPLATE_SMALL, [](CDialog& dlg) { dlg.PressEscape(); });
    EXPECT_EQ(runner.GetUnused(), std::vector<unsigned>{ID_TEMPLATE_SMALL});
}

TEST(TestModalRunner, InstallsItselfWhileItLives)
{
    CModalRunner* pBefore = GetModalRunner();
    {
        CTestModalRunner runner;
        EXPECT_EQ(GetModalRunner(), &runner);
    }
    EXPECT_EQ(GetModalRunner(), pBefore);
}

TEST(ModalRunner, DoModalWithoutARunnerFailsLoudly)
{
    CModalRunner* pBefore = SetModalRunner(nullptr);
    CAnswerDlg dlg;
    EXPECT_THROW(dlg.DoModal(), std::logic_error);
    SetModalRunner(pBefore);
}

TEST(ModalRunner, EachRunStartsFromTheTemplateAgain)
{
    CTestModalRunner runner;
    runner.Expect(ID_TEMPLATE_SMALL, [](CDialog& dlg) {
        // Changes the control itself. The second run uses the same dialog object and must find the
        // button enabled, so controls are set up anew for each run, while the object's own members
        // live on.
        dlg.GetControl(IDOK).Enable(false);
        dlg.PressEscape();
    });
    runner.Expect(ID_TEMPLATE_SMALL, [](CDialog& dlg) {
        EXPECT_TRUE(dlg.GetControl(IDOK).IsEnabled());
        dlg.Click(IDOK);
    });
    CAnswerDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.DoModal(), IDOK);
}
