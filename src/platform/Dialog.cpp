/*
 * Runs a modal dialog from start to result. DoModal hands the dialog to the installed runner,
 * which calls StartModal to create and fill the controls and set the focus. Commands then arrive
 * at OnCommand, where OK reads the controls back and ends the dialog, and Cancel ends it without
 * reading. Both go through EndDialog, which only records the end and tells the listener; the
 * runner has to notice it and return.
 */
#include "platform/Dialog.h"

#include "platform/MessageBox.h"
#include "platform/Help.h"
#include "platform/ModalRunner.h"
#include "platform/ProfileFile.h"
#include "platform/WinApp.h"
#include "res/ResourceIds.h"
#include "res/StringIds.h"

#include <stdexcept>

int CDialog::DoModal()
{
    CModalRunner* pRunner = GetModalRunner();
    if (!pRunner)
        throw std::logic_error("no modal runner for template " + std::to_string(GetTemplateID()));
    {
        // Whatever pick lists the dialog keeps go to the profile in one save.
        CProfileBatch profileWrites;
        pRunner->RunModal(*this);
    }
    // A runner that returns early leaves no valid result, so this throws instead of handing the
    // caller the initial 0.
    if (!m_bEnded)
        throw std::logic_error("the modal run of template " + std::to_string(GetTemplateID()) +
                               " returned before the dialog ended");
    return m_nResult;
}

void CDialog::EndDialog(int nResult)
{
    // A second call replaces the result, but the listener hears only of the first end.
    bool bWasEnded = m_bEnded;
    m_bEnded = true;
    m_nResult = nResult;
    if (!bWasEnded && GetListener())
        GetListener()->OnWindowEnded(nResult);
}

void CDialog::StartModal()
{
    // Cleared for a repeated run of the same object; a leftover true would make the check after
    // OnInitDialog return before any focus is set.
    m_bEnded = false;
    m_nResult = 0;
    CreateControls();
    if (!RunHandler([this] { return OnInitDialog(); }) || m_bEnded || GetFocusID() != 0)
        return;
    // A control with WS_TABSTOP wins even when a focusable one without it comes earlier; that
    // earlier one is kept only as the fallback.
    const CControl* pFirst = nullptr;
    for (const auto& pControl : GetControls())
    {
        if (!pControl->CanTakeFocus())
            continue;
        if (pControl->GetStyle() & WS_TABSTOP)
        {
            pFirst = pControl.get();
            break;
        }
        if (!pFirst)
            pFirst = pControl.get();
    }
    if (!pFirst)
        return;
    // As when the field is reached with Tab: what is typed first replaces the proposed text.
    if (pFirst->HasEditPart())
        GetControl(pFirst->GetID()).SetEditSel(0, -1);
    SetFocus(pFirst->GetID());
}

bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialog::OnOK()
{
    if (!UpdateData(true))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::OnHelp()
{
    // Template 100 asks for context 0x20064.
    const unsigned nContext = HID_BASE_RESOURCE + GetTemplateID();
    if (CWinApp* pApp = CWinApp::GetApp())
        pApp->WinHelp(nContext);
    else
        GetHelpService()->ShowContext(nContext);
}

bool CDialog::OnCommand(unsigned nID)
{
    if (nID == IDOK)
    {
        OnOK();
        return true;
    }
    if (nID == IDCANCEL)
    {
        OnCancel();
        return true;
    }
    // The command map is asked first, so a dialog can give the Help button a meaning of its own.
    if (nID == IDC_HELP_BUTTON && !OnCmdMsg(nID, ECommand::Run, nullptr))
    {
        OnHelp();
        return true;
    }
    return OnCmdMsg(nID, ECommand::Run, nullptr);
}

bool CDialog::ConfirmKeepChanges()
{
    // An id of 0 means that nothing has the focus, so there is no field to notify.
    if (unsigned nFocusID = GetFocusID())
        OnNotify(ENotify::KillFocus, nFocusID);
    return ShowMessageBox(IDS_KEEP_CHANGES, MB_OKCANCEL) == IDOK;
}
