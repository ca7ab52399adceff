// The main window's keys in the platform's order: the accelerator table, then the
// schedule window's mnemonics, then the menu bar.
#include "ShellWindowFixture.h"

#include "platform/WinApp.h"
#include "res/Menus.h"
#include "res/ResourceIds.h"

#include <QMenu>
#include <QPushButton>

namespace
{
Qt::Key QtKeyOf(EKey eKey)
{
    switch (eKey)
    {
    case EKey::Insert:
        return Qt::Key_Insert;
    case EKey::Delete:
        return Qt::Key_Delete;
    case EKey::Enter:
        return Qt::Key_Return;
    case EKey::F1:
        return Qt::Key_F1;
    case EKey::F6:
        return Qt::Key_F6;
    case EKey::Backspace:
        return Qt::Key_Backspace;
    default:
        return static_cast<Qt::Key>(static_cast<unsigned>(eKey));
    }
}

Qt::KeyboardModifiers ModifiersOf(unsigned nModifiers)
{
    Qt::KeyboardModifiers mods;
    if (nModifiers & KEYMOD_SHIFT)
        mods |= Qt::ShiftModifier;
    if (nModifiers & KEYMOD_CONTROL)
        mods |= Qt::ControlModifier;
    if (nModifiers & KEYMOD_ALT)
        mods |= Qt::AltModifier;
    return mods;
}

class CShellKeysTest : public CShellWindowTest
{
protected:
    void SetUp() override { StartWindow({WriteConfig("SAMPLE.CFG")}); }

    CWindowModel& View() { return *Active()->GetViewWindow(); }

    // The buttons are enabled by their commands' update handlers; these tests
    // enable every one of them just before a key, as handlers will.
    void EnableButtons()
    {
        for (const auto& pControl : View().GetControls())
            if (pControl->IsPushButton())
                pControl->Enable(true);
        ViewWidget().SyncFromModel();
    }

    // A key that comes with its modifiers held, without their own presses first:
    // the idle step after those would set the buttons as their update handlers say.
    void PressAlone(Qt::Key eKey, Qt::KeyboardModifiers mods)
    {
        qt_handleKeyEvent(Window().windowHandle(), QEvent::KeyPress, eKey, mods);
        qt_handleKeyEvent(Window().windowHandle(), QEvent::KeyRelease, eKey, mods);
        Settle();
    }
    void PressWithButtons(Qt::Key eKey, Qt::KeyboardModifiers mods)
    {
        EnableButtons();
        PressAlone(eKey, mods);
    }

    static QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
};

TEST_F(CShellKeysTest, EveryKeyOfTheAcceleratorTableRunsItsCommandBeforeAnyMnemonic)
{
    // In context-help mode a command shows its help: which command a key ran.
    std::size_t nCount = 0;
    const SAccelerator* pAccels = Accelerators(nCount);
    for (std::size_t i = 0; i < nCount; ++i)
    {
        const SAccelerator& accel = pAccels[i];
        Frame().OnCommand(ID_CONTEXT_HELP);
        ASSERT_TRUE(Frame().IsHelpMode());
        m_help.m_requests.clear();
        PressWithButtons(QtKeyOf(accel.key), ModifiersOf(accel.nModifiers));
        ASSERT_EQ(m_help.m_requests.size(), 1u) << "accelerator " << i << " of command " << accel.nCommand;
        EXPECT_EQ(m_help.m_requests[0].nContext, HID_BASE_COMMAND + accel.nCommand) << "accelerator " << i;
        EXPECT_FALSE(Frame().IsHelpMode()) << "accelerator " << i;
    }
}

TEST_F(CShellKeysTest, AltEIsTheEditAcceleratorEvenWithTheEditButtonEnabled)
{
    View().SetFocus(IDC_SCHEDULE_LIST);
    Frame().OnCommand(ID_CONTEXT_HELP);
    m_help.m_requests.clear();
    PressWithButtons(Qt::Key_E, Qt::AltModifier);
    ASSERT_EQ(m_help.m_requests.size(), 1u);
    EXPECT_EQ(m_help.m_requests[0].nContext, HID_BASE_COMMAND + ID_EVENT_EDIT);
    EXPECT_EQ(View().GetFocusID(), IDC_SCHEDULE_LIST) << "the button's mnemonic did not run";
}

TEST_F(CShellKeysTest, AltFPressesFileAccessWhileItIsEnabledAndOpensTheFileMenuOtherwise)
{
    m_dialogs.Expect(IDD_FILE_ACCESS, [](CDialog& dlg) { dlg.Click(IDCANCEL); });
    PressWithButtons(Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(OpenMenu(), nullptr);
    EXPECT_EQ(m_dialogs.GetOpened(), std::vector<unsigned>{IDD_FILE_ACCESS}) << "the button took its mnemonic";
    EXPECT_EQ(View().GetFocusID(), unsigned(ID_MONITOR_FILEACCESS));

    Settle();
    View().GetControl(ID_MONITOR_FILEACCESS).Enable(false);
    View().SetFocus(IDC_SCHEDULE_LIST);
    ViewWidget().SyncFromModel();
    PressAlone(Qt::Key_F, Qt::AltModifier);
    QMenu* pMenu = OpenMenu();
    ASSERT_NE(pMenu, nullptr) << "the menu bar has the key";
    EXPECT_EQ(pMenu->title(), QStringLiteral("&File"));
    pMenu->close();
    Settle();
}

TEST_F(CShellKeysTest, AMnemonicNoControlHasOpensItsMenu)
{
    QTest::keyClick(Window().windowHandle(), Qt::Key_M, Qt::AltModifier);
    Settle();
    QMenu* pMenu = OpenMenu();
    ASSERT_NE(pMenu, nullptr);
    EXPECT_EQ(pMenu->title(), QStringLiteral("&Monitors"));
    pMenu->close();
    Settle();
}
// With a document open, Alt+F is the File Access button's: F10, or Alt pressed
// and let go alone, is how the keyboard reaches the File menu's Save As.
TEST_F(CShellKeysTest, F10AndAltAloneOpenTheMenuBarWhoseFileMenuThenTakesItsMnemonics)
{
    for (const bool bAlt : {false, true})
    {
        View().SetFocus(IDC_SCHEDULE_LIST);
        ViewWidget().SyncFromModel();
        if (bAlt)
        {
            qt_handleKeyEvent(Window().windowHandle(), QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
            qt_handleKeyEvent(Window().windowHandle(), QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
            Settle();
        }
        else
        {
            PressKey(Qt::Key_F10);
        }
        QMenu* pMenu = OpenMenu();
        ASSERT_NE(pMenu, nullptr) << (bAlt ? "Alt" : "F10");
        EXPECT_EQ(pMenu->title(), QStringLiteral("&File"));
        if (!bAlt)
        {
            pMenu->close();
            Settle();
            continue;
        }
        m_fileDialog.Cancel();
        QTest::keyClick(pMenu, Qt::Key_A);
        Settle();
        ASSERT_EQ(m_fileDialog.m_asked.size(), 1u) << "Save As ran";
        EXPECT_TRUE(m_fileDialog.m_asked[0].bSave);
    }
    EXPECT_TRUE(m_dialogs.GetOpened().empty());

    // Alt that came with another key is that key's.
    qt_handleKeyEvent(Window().windowHandle(), QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    qt_handleKeyEvent(Window().windowHandle(), QEvent::KeyPress, Qt::Key_X, Qt::AltModifier);
    qt_handleKeyEvent(Window().windowHandle(), QEvent::KeyRelease, Qt::Key_X, Qt::AltModifier);
    qt_handleKeyEvent(Window().windowHandle(), QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    Settle();
    EXPECT_EQ(OpenMenu(), nullptr);
}
} // namespace
