// The schedule window's Cut, Copy, Paste and Select All: events travel through
// the clipboard as a section of the configuration file.
#include "schedule/Status.h"

#include "config/EntryNames.h"
#include "config/EntryWriter.h"
#include "config/ZelDoc.h"
#include "platform/Clipboard.h"
#include "platform/Control.h"
#include "platform/WaitCursor.h"
#include "res/StringIds.h"
#include "schedule/ClipboardFile.h"

namespace
{
constexpr std::size_t CLIPBOARD_GROWTH = 16384;
}

bool CStatus::CopySelectedEvents()
{
    const std::vector<int> lines = m_pScheduleList->GetSelItems();
    if (lines.empty())
        return false;
    CWaitCursor wait;
    const auto& events = GetDocument()->GetEventList();
    CClipboardFile file(CLIPBOARD_GROWTH);
    // Room for the whole text at once: an entry takes about half again its
    // record, a line and its indentation for each item.
    std::size_t nRoom = std::string_view(SECTION_HEADER).size() + 2;
    for (int nLine : lines)
        nRoom += events.at(static_cast<std::size_t>(m_pScheduleList->GetItemData(nLine))).size() * 3 / 2 + 16;
    file.Reserve(nRoom);
    file.WriteText(SECTION_HEADER);
    file.WriteText("\n\n");
    for (int nLine : lines)
        WriteEntry(file, ENTRY_EVENT, events.at(static_cast<std::size_t>(m_pScheduleList->GetItemData(nLine))));
    if (!file.HasBlock())
        return false; // out of memory, already said
    file.HandToClipboard();
    return true;
}

void CStatus::OnEditCopy()
{
    CopySelectedEvents();
}

void CStatus::OnEditCut()
{
    // Deleting what did not reach the clipboard would lose it. The question
    // comes after the copy's wait cursor.
    if (CopySelectedEvents())
    {
        CZelDoc::CUserStep step(*GetDocument(), IDS_STEP_CUT);
        OnDeleteEvents();
    }
}

void CStatus::OnEditPaste()
{
    CWaitCursor wait;
    CZelDoc* pDoc = GetDocument();
    CClipboardFile file(0);
    file.TakeFromClipboard();
    CZelDoc::CUserStep step(*pDoc, IDS_STEP_PASTE);
    // As a file is read: the events go after the last one, the other entries
    // where opening a file sends them, and every view is refreshed.
    pDoc->PasteSection(file);
    file.Release();
}

void CStatus::OnEditSelectAll()
{
    if (m_pScheduleList->GetCount() > 0)
        m_pScheduleList->SetSel(-1, true);
}

void CStatus::OnUpdateEditCutCopy(CCmdUI& cmdUI)
{
    cmdUI.Enable(m_pScheduleList && m_pScheduleList->GetCurSel() >= 0);
}

void CStatus::OnUpdateEditPaste(CCmdUI& cmdUI)
{
    cmdUI.Enable(GetClipboardService()->HasText());
}

void CStatus::OnUpdateEditSelectAll(CCmdUI& cmdUI)
{
    cmdUI.Enable(m_pScheduleList && m_pScheduleList->GetCount() > 0);
}
