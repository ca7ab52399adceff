#pragma once
#include <cstddef>
#include <string>

// The state of a menu item, toolbar button or push button of one command, as
// its update handler sets it. Whoever shows the command (the adapter) reads it back.
class CCmdUI
{
public:
    explicit CCmdUI(unsigned nID) : m_nID(nID) {}

    unsigned GetID() const { return m_nID; }

    void Enable(bool bEnable = true) { m_bEnabled = bEnable; m_bEnableSet = true; }
    // 0 no check mark, 1 check mark.
    void SetCheck(int nCheck = 1) { m_nCheck = nCheck; m_bCheckSet = true; }
    void SetText(const std::string& strText) { m_strText = strText; m_bTextSet = true; }

    bool IsEnabled() const { return m_bEnabled; }
    int GetCheck() const { return m_nCheck; }
    const std::string& GetText() const { return m_strText; }
    bool IsEnableSet() const { return m_bEnableSet; }
    bool IsCheckSet() const { return m_bCheckSet; }
    bool IsTextSet() const { return m_bTextSet; }

private:
    unsigned m_nID;
    bool m_bEnabled = true;
    int m_nCheck = 0;
    std::string m_strText;
    bool m_bEnableSet = false;
    bool m_bCheckSet = false;
    bool m_bTextSet = false;
};

// What a target is asked to do with a command.
enum class ECommand
{
    Run,    // run its command handler
    Update, // run its update handler on the CCmdUI
    Probe,  // only say whether it has a command handler
};

// Something that handles commands: views, documents, frames, the application,
// dialogs. Each class keeps a static command map beside its handlers:
//
//   const SCommandEntry<CStatus> CStatus::s_commandMap[] = {
//       {32776, &CStatus::OnDeleteEvents, nullptr},
//       {32781, &CStatus::OnEditCopy, &CStatus::OnUpdateEditCopy},
//   };
//
//   bool CStatus::OnCmdMsg(unsigned nID, ECommand eWhat, CCmdUI* pCmdUI)
//   {
//       return DispatchCommand(*this, s_commandMap, nID, eWhat, pCmdUI) ||
//              CView::OnCmdMsg(nID, eWhat, pCmdUI);
//   }
class CCmdTarget
{
public:
    virtual ~CCmdTarget() = default;

    // True when this target handled the request (for Probe: has a command handler).
    // pCmdUI is set for ECommand::Update only.
    virtual bool OnCmdMsg(unsigned nID, ECommand eWhat, CCmdUI* pCmdUI);
};

template <class T>
struct SCommandEntry
{
    unsigned nID;
    void (T::*pfnCommand)();            // nullptr: no command handler in this row
    void (T::*pfnUpdate)(CCmdUI& cmdUI); // nullptr: no update handler in this row
};

// Looks the command up in a command map and does what eWhat asks. The map's
// size must be known where this is called: define OnCmdMsg in the .cpp after the map.
template <class T, std::size_t N>
bool DispatchCommand(T& target, const SCommandEntry<T> (&map)[N], unsigned nID, ECommand eWhat,
                     CCmdUI* pCmdUI)
{
    for (const SCommandEntry<T>& entry : map)
    {
        if (entry.nID != nID)
            continue;
        switch (eWhat)
        {
        case ECommand::Run:
            if (entry.pfnCommand)
            {
                (target.*entry.pfnCommand)();
                return true;
            }
            break;
        case ECommand::Update:
            if (entry.pfnUpdate && pCmdUI)
            {
                (target.*entry.pfnUpdate)(*pCmdUI);
                return true;
            }
            break;
        case ECommand::Probe:
            if (entry.pfnCommand)
                return true;
            break;
        }
    }
    return false;
}
