/*
 * Puts a document in a schedule window and drives it with the commands a menu would send, while
 * message boxes and the clipboard are kept in memory for checking. Events go in through SetEvents,
 * commands reach the view through Run or IsEnabled, and results are read from Events, the list and
 * the box log. The clipboard belongs to the test and not to a window, so one window can paste what
 * another copied.
 */
#pragma once
// The clipboard commands' tests: documents in their schedule windows, the clipboard in memory.
#include "schedule/Status.h"

#include "config/ZelDoc.h"
#include "support/MemoryClipboard.h"
#include "platform/Control.h"
#include "platform/GlobalBlock.h"
#include "support/ScriptedMessageBox.h"
#include "res/ResourceIds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// A document in its schedule window, as the shell shows it.
struct SScheduleWindow
{
    SScheduleWindow()
    {
        doc.OnNewDocument();
        doc.AddView(&view);
        view.Create();
        view.OnInitialUpdate();
    }

    // The view is detached while the list is filled and attached again before a single update of
    // all views.
    void SetEvents(const std::vector<std::string>& events)
    {
        doc.RemoveView(&view);
        doc.DeleteContents();
        for (const std::string& strEvent : events)
            doc.AppendEvent(strEvent);
        doc.AddView(&view);
        doc.UpdateAllViews(0);
        doc.SetModifiedFlag(false);
    }

    CControl& List() { return view.GetControl(IDC_SCHEDULE_LIST); }
    void Select(const std::vector<int>& lines) { view.SelectItems(IDC_SCHEDULE_LIST, lines); }
    bool Run(unsigned nID) { return view.OnCmdMsg(nID, ECommand::Run, nullptr); }
    bool IsEnabled(unsigned nID)
    {
        CCmdUI cmdUI(nID);
        EXPECT_TRUE(view.OnCmdMsg(nID, ECommand::Update, &cmdUI)) << "no update handler for " << nID;
        return cmdUI.IsEnabled();
    }
    std::vector<std::string> Events() const
    {
        return std::vector<std::string>(doc.GetEventList().begin(), doc.GetEventList().end());
    }

    // Declared before the view, so it is built first and destroyed last.
    CZelDoc doc;
    CStatus view;
};

class StatusClipboardTest : public ::testing::Test
{
protected:
    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : m_boxes.m_boxes)
            texts.push_back(box.strText);
        return texts;
    }

    // Copies every event of one window and pastes them into a new document.
    std::vector<std::string> CopyIntoANewDocument(const std::vector<std::string>& events)
    {
        SScheduleWindow from;
        from.SetEvents(events);
        from.Run(ID_EDIT_SELECT_ALL);
        from.Run(ID_EDIT_COPY);
        SScheduleWindow to;
        to.SetEvents({});
        to.Run(ID_EDIT_PASTE);
        return to.Events();
    }

    // Boxes and clipboard are declared before m_window, so they exist for as long as the window
    // does.
    CScriptedMessageBox m_boxes;
    CMemoryClipboard m_clipboard;
    SScheduleWindow m_window;
};

// Titles count from one, so index 0 is "Event 1".
inline std::vector<std::string> Numbered(int nCount)
{
    std::vector<std::string> events;
    for (int n = 1; n <= nCount; ++n)
        events.push_back("TITLE=Event " + std::to_string(n) + ";COMMAND=NQUELLSC SYS:;");
    return events;
}
