/*
 * Holds a window's controls and its focus, and runs the handlers of the window class. Handlers go
 * through RunHandler, whose SHandlerScope counts how deep they are nested; when the outermost one
 * returns, NotifyFocus tells the controls about focus changes made meanwhile. For this m_nFocusID
 * says where the focus is and m_nToldFocusID which control was last told so, and the loop runs
 * until the two agree or the window has ended. The listener, by contrast, hears of a focus move at
 * once.
 */
#include "platform/WindowModel.h"

#include "platform/DataExchange.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace
{
// Throws rather than returning null, because the constructor binds the result to the reference
// m_tmpl.
const SDialogTemplate& TemplateByNumber(unsigned nIDTemplate)
{
    const SDialogTemplate* pTemplate = FindDialogTemplate(nIDTemplate);
    if (!pTemplate)
        throw std::out_of_range("no dialog template " + std::to_string(nIDTemplate));
    return *pTemplate;
}
} // namespace

CWindowModel::CWindowModel(unsigned nIDTemplate) : m_tmpl(TemplateByNumber(nIDTemplate)) {}

// The template is kept by reference, not copied, so it must outlive the window.
CWindowModel::CWindowModel(const SDialogTemplate& tmpl) : m_tmpl(tmpl) {}

CWindowModel::~CWindowModel() = default;

std::string CWindowModel::Where(unsigned nID) const
{
    return ", control " + std::to_string(nID) + " of template " + std::to_string(m_tmpl.nID);
}

// Destroys the old controls, so pointers and references to them become invalid. The focus records
// are reset without telling handlers or the listener.
void CWindowModel::CreateControls()
{
    m_controls.clear();
    m_nFocusID = 0;
    m_nToldFocusID = 0;
    m_nHeldKillFocusID = 0;
    // While this is set, ControlChanged keeps changes made during construction from the listener.
    m_bCreating = true;
    m_controls.reserve(m_tmpl.nControls);
    for (std::size_t n = 0; n < m_tmpl.nControls; ++n)
    {
        const SControlTemplate& tmpl = m_tmpl.pControls[n];
        // Lookups return the first control with an id, so a second one could never be reached.
        // IDC_STATIC may repeat because GetControl refuses it.
        if (tmpl.nID != IDC_STATIC && HasControl(tmpl.nID))
        {
            m_bCreating = false;
            throw std::logic_error("two controls with the same id" + Where(tmpl.nID));
        }
        m_controls.push_back(std::make_unique<CControl>(*this, tmpl));
    }
    m_bCreating = false;
}

bool CWindowModel::HasControl(unsigned nID) const
{
    return std::any_of(m_controls.begin(), m_controls.end(),
                       [nID](const auto& pControl) { return pControl->GetID() == nID; });
}

CControl& CWindowModel::GetControl(unsigned nID)
{
    return const_cast<CControl&>(static_cast<const CWindowModel&>(*this).GetControl(nID));
}

const CControl& CWindowModel::GetControl(unsigned nID) const
{
    if (nID == IDC_STATIC)
        throw std::out_of_range("controls without an id cannot be looked up" + Where(nID));
    for (const auto& pControl : m_controls)
    {
        if (pControl->GetID() == nID)
            return *pControl;
    }
    if (m_controls.empty())
        throw std::out_of_range("the window has no controls yet" + Where(nID));
    throw std::out_of_range("no such control" + Where(nID));
}

// With WS_GROUP on controls 0, 3 and 6, asking for control 4 goes back to 3 and on to 6, giving 3,
// 4 and 5. If no control before it has the style, the group starts at the first control.
std::vector<CControl*> CWindowModel::GetGroup(unsigned nID)
{
    CControl& control = GetControl(nID);
    std::size_t nAt = 0;
    while (m_controls[nAt].get() != &control)
        ++nAt;
    std::size_t nFirst = nAt;
    while (nFirst > 0 && (m_controls[nFirst]->GetStyle() & WS_GROUP) == 0)
        --nFirst;
    // Starts one past the first control, whose own WS_GROUP would otherwise end the group at once.
    std::size_t nEnd = nFirst + 1;
    while (nEnd < m_controls.size() && (m_controls[nEnd]->GetStyle() & WS_GROUP) == 0)
        ++nEnd;
    std::vector<CControl*> group;
    for (std::size_t n = nFirst; n < nEnd; ++n)
        group.push_back(m_controls[n].get());
    return group;
}

void CWindowModel::CheckRadioButton(unsigned nFirstID, unsigned nLastID, unsigned nCheckID)
{
    bool bInside = false;
    // Both lookups are only there to throw for an unknown id before any button changes.
    GetControl(nFirstID);
    GetControl(nLastID);
    for (const auto& pControl : m_controls)
    {
        if (pControl->GetID() == nFirstID)
            bInside = true;
        if (bInside && pControl->IsRadioButton())
            pControl->SetCheck(pControl->GetID() == nCheckID ? 1 : 0);
        // Tested after the button was set, so the last one is included. nCheckID is not looked up:
        // an id outside the range simply clears all radio buttons in it.
        if (pControl->GetID() == nLastID)
            break;
    }
}

void CWindowModel::SetFocus(unsigned nID)
{
    // Checks only that the id exists; unlike MoveFocus, it does not ask whether the control can
    // take the focus.
    if (nID != 0)
        GetControl(nID);
    ChangeFocus(nID);
    NotifyFocus();
}

void CWindowModel::ChangeFocus(unsigned nID)
{
    if (nID == m_nFocusID)
        return;
    unsigned nOld = m_nFocusID;
    m_nFocusID = nID;
    if (m_pListener)
        m_pListener->OnFocusChanged(nOld, nID);
}

// Remembers how many exceptions are in flight, so that the destructor can tell a handler that
// threw from one that returned, even when the scope was opened during another unwinding.
CWindowModel::SHandlerScope::SHandlerScope(CWindowModel& wnd) : m_wnd(wnd), m_nUncaught(std::uncaught_exceptions())
{
    ++m_wnd.m_nHandlerDepth;
}

CWindowModel::SHandlerScope::~SHandlerScope() noexcept(false)
{
    // Lowered first, because NotifyFocus returns at once while a handler counts as running. In a
    // nested scope the depth stays above 0, which leaves the telling to the outermost.
    --m_wnd.m_nHandlerDepth;
    // A handler that threw ends the action; what it changed is told with the next one.
    if (std::uncaught_exceptions() == m_nUncaught)
        m_wnd.NotifyFocus();
}

void CWindowModel::NotifyFocus()
{
    // Handlers that move the focus again are told afterwards, in this loop, so
    // that no handler runs inside another.
    if (m_nHandlerDepth > 0 || m_bNotifyingFocus)
        return;
    // Notify opens a handler scope of its own, whose end calls NotifyFocus again; this flag makes
    // that call return and leaves further moves to the loop.
    m_bNotifyingFocus = true;
    try
    {
        // A plain move from one field to another takes two rounds, KillFocus and then SetFocus.
        // The target is read afresh each round, since the first handler may have moved the focus
        // on.
        for (int nRounds = 0; m_nToldFocusID != m_nFocusID && !IsEnded(); ++nRounds)
        {
            if (nRounds == 1000)
                throw std::logic_error("focus handlers keep moving the focus" + Where(m_nFocusID));
            unsigned nLost = m_nToldFocusID;
            if (nLost != 0)
            {
                // Cleared before the handler runs, so that a handler that throws is not told of
                // the same loss twice.
                m_nToldFocusID = 0;
                // On its way to Cancel a field runs no check that could keep the
                // focus: its lost focus waits until the focus moves on from there.
                if (m_nFocusID == IDCANCEL && nLost != IDCANCEL && m_nHeldKillFocusID == 0)
                    m_nHeldKillFocusID = nLost;
                else
                    Notify(ENotify::KillFocus, nLost);
                continue;
            }
            // Going from a field to Cancel and on to another field gives SetFocus for Cancel, then
            // KillFocus for Cancel, KillFocus for the first field and SetFocus for the new one.
            if (m_nHeldKillFocusID != 0 && m_nFocusID != IDCANCEL)
            {
                // Back in the same control, it never left as far as its checks go.
                const unsigned nHeld = m_nHeldKillFocusID;
                m_nHeldKillFocusID = 0;
                if (nHeld != m_nFocusID)
                {
                    Notify(ENotify::KillFocus, nHeld);
                    continue;
                }
            }
            m_nToldFocusID = m_nFocusID;
            Notify(ENotify::SetFocus, m_nFocusID);
        }
    }
    catch (...)
    {
        // Left set, the flag would silence every later focus notification.
        m_bNotifyingFocus = false;
        throw;
    }
    m_bNotifyingFocus = false;
}

std::size_t CWindowModel::FitLength(const CControl& control, const std::string& strText) const
{
    if (m_fnFit)
        return m_fnFit(control, strText);
    constexpr int CHAR_UNITS = 4;
    constexpr int BORDER_UNITS = 4;
    constexpr int BUTTON_UNITS = 10;
    // An edit field with cx 60 holds (60 - 4) / 4 = 14 characters, a combo box (60 - 4 - 10) / 4 =
    // 11. A negative width is raised to 0 before the cast to an unsigned type.
    int nUnits = control.GetTemplate().cx - BORDER_UNITS - (control.IsComboBox() ? BUTTON_UNITS : 0);
    return static_cast<std::size_t>(std::max(nUnits, 0) / CHAR_UNITS);
}

bool CWindowModel::UpdateData(bool bSaveAndValidate)
{
    CDataExchange dx(*this, bSaveAndValidate);
    try
    {
        // A failed check leaves DoDataExchange by throwing CDataExchangeFailure, so the exchanges
        // after it do not run. Other exceptions pass on to the caller.
        DoDataExchange(dx);
    }
    catch (const CDataExchangeFailure&)
    {
        return false;
    }
    return true;
}

void CWindowModel::DoDataExchange(CDataExchange&) {}

// Returning false is what lets NotifyClicked go on to OnCommand.
bool CWindowModel::OnNotify(ENotify, unsigned)
{
    return false;
}

bool CWindowModel::OnCommand(unsigned)
{
    return false;
}

void CWindowModel::ControlChanged(CControl& control, bool bFirstChange)
{
    if (bFirstChange && m_pListener && !m_bCreating)
        m_pListener->OnControlChanged(control);
}

void CWindowModel::Notify(ENotify eNotify, unsigned nID)
{
    RunHandler([&] { return OnNotify(eNotify, nID); });
}

bool CWindowModel::NotifyClicked(unsigned nID)
{
    // Both calls share one handler scope, so focus changes made by either are notified after the
    // two are done.
    return RunHandler([&] { return OnNotify(ENotify::Clicked, nID) || OnCommand(nID); });
}

CControl& CWindowModel::UserControl(unsigned nID, const char* pszAction)
{
    if (IsEnded())
        throw std::logic_error(std::string(pszAction) + " after the dialog ended" + Where(nID));
    CControl& control = GetControl(nID);
    // A control that is both disabled and hidden is reported as disabled.
    if (!control.IsEnabled() || !control.IsVisible())
        throw std::logic_error(std::string(pszAction) + " on a control the user cannot reach (" +
                               (control.IsEnabled() ? "hidden" : "disabled") + ")" + Where(nID));
    return control;
}
