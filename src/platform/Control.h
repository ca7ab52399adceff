#pragma once
#include "res/DialogTemplate.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CWindowModel;

// What changed in a control since the adapter last copied it (CControl::GetChanges).
enum : unsigned
{
    CHANGED_TEXT = 1u << 0,      // text, or a button's label
    CHANGED_ENABLED = 1u << 1,
    CHANGED_VISIBLE = 1u << 2,
    CHANGED_CHECK = 1u << 3,
    CHANGED_ITEMS = 1u << 4,     // items added, inserted, deleted, reset, or their data
    CHANGED_SELECTION = 1u << 5,
    CHANGED_TOP_INDEX = 1u << 6,
    CHANGED_FORMAT = 1u << 7,    // text limit, tab stops
    CHANGED_DROPPED = 1u << 8,   // a combo box's list opened or closed
    CHANGED_EDIT_SEL = 1u << 9,  // the selection of an edit field or edit part was set
    CHANGED_CARET = 1u << 10,    // a list's keyboard line
    CHANGED_LINE_SHOWN = 1u << 11, // a list line the program selected or made the keyboard's, to scroll into view
};

// The selected characters of an edit field: nStart up to (not including) nEnd;
// both equal for a caret without a selection.
struct SEditSel
{
    int nStart = 0;
    int nEnd = 0;
    bool operator==(const SEditSel&) const = default;
};

// One control of a window created from a template: what the user sees of it.
//
// Every setter is a change made by the program: it sends no notification. The
// user's actions (click, type, choose...) are members of CWindowModel, which
// notify the window's handlers.
//
// Item indexes out of range throw std::out_of_range; searches that find nothing
// return -1.
class CControl
{
public:
    CControl(CWindowModel& window, const SControlTemplate& tmpl);
    CControl(const CControl&) = delete;
    CControl& operator=(const CControl&) = delete;

    // --- what it is (from the template)
    EControlKind GetKind() const { return m_kind; }
    unsigned GetID() const { return m_nID; }
    unsigned GetStyle() const { return m_nStyle; }
    const SControlTemplate& GetTemplate() const { return m_tmpl; }
    CWindowModel& GetWindow() const { return m_window; }

    bool IsPushButton() const; // push button or default push button
    bool IsCheckBox() const;   // automatic or plain
    bool IsRadioButton() const; // automatic or plain
    bool IsAutomatic() const;  // automatic check box or radio button
    bool IsEdit() const { return m_kind == EControlKind::Edit; }
    bool IsComboBox() const { return m_kind == EControlKind::ComboBox; }
    bool IsListBox() const { return m_kind == EControlKind::ListBox; }
    bool HasEditPart() const;  // an edit field, or a combo box with CBS_DROPDOWN
    bool HasItems() const { return IsComboBox() || IsListBox(); }
    bool IsSorted() const;     // CBS_SORT or LBS_SORT
    bool IsMultipleSel() const; // LBS_EXTENDEDSEL or LBS_MULTIPLESEL
    bool IsUpperCase() const { return (m_nStyle & ES_UPPERCASE) != 0; }
    // The letter after a single '&' in the text, upper-cased; 0 for none. Only
    // labels, frames and buttons have mnemonics (a field's text is its content).
    char GetMnemonic() const;
    // A control that can hold the focus: not a label or frame, enabled and visible.
    bool CanTakeFocus() const;

    // --- text: an edit field's or combo box edit part's text, a button's or label's
    // text. A drop-down list's text is its selected item's text; setting it selects
    // the item of exactly that text, ignoring case, or none.
    std::string GetText() const;
    void SetText(const std::string& strText);

    // --- enabled, visible
    bool IsEnabled() const { return m_bEnabled; }
    void Enable(bool bEnable = true);
    bool IsVisible() const { return m_bVisible; }
    void Show(bool bShow = true);

    // --- check boxes and radio buttons: 0 cleared, 1 checked
    int GetCheck() const { return m_nCheck; }
    void SetCheck(int nCheck);

    // --- edit fields and combo box edit parts
    // The most characters the user can type; 0: no limit. Text set by the
    // program is not cut.
    // Without ES_AUTOHSCROLL a field takes only as many characters as its width
    // shows, typed or pasted (CWindowModel::SetTextFit measures them).
    void LimitText(std::size_t nMax);
    std::size_t GetLimitText() const { return m_nLimit; }
    // Characters the user cannot type or paste here (for fields that become record values).
    void RefuseChars(const std::string& strChars);
    const std::string& GetRefusedChars() const { return m_strRefused; }
    // The text as it is kept when the user's edit turns the field's text into
    // strTyped. The edit is what lies between the two texts' common start and
    // end; only what it inserts is filtered: refused characters dropped,
    // upper-cased under ES_UPPERCASE, and cut so that the text stays within the
    // limit and, without ES_AUTOHSCROLL, within what the field shows; into a
    // text already over either nothing is inserted. Text already there is never
    // cut: deleting and replacing characters leaves the rest exactly as it was.
    // *pnCaret (when given) becomes the position just after what was inserted.
    std::string FilterTyped(const std::string& strTyped, std::size_t* pnCaret = nullptr) const;
    bool ScrollsText() const { return (m_nStyle & ES_AUTOHSCROLL) != 0; }
    // The selected text: SetEditSel(0, -1) selects all, nEnd -1 means the end.
    // Positions are clamped to the text; the selection shows when the field has
    // the focus. Setting it always reaches the window, even when it is unchanged.
    // Text set by the program keeps the selection inside it; the user's typing and
    // selecting move it (CWindowModel::Type, SelectText); Tab or a mnemonic into
    // the field selects all of it.
    void SetEditSel(int nStart, int nEnd);
    SEditSel GetEditSel() const;

    // --- items of list boxes and combo boxes. A sorted control sorts by text,
    // ignoring case; an equal text goes after the ones already there.
    struct SItem
    {
        std::string strText;
        std::intptr_t nData = 0;
        bool bSelected = false; // used by lists with multiple selection
        bool bDimmed = false;   // drawn greyed; chosen and selected like any other
    };
    int GetCount() const { return static_cast<int>(m_items.size()); }
    const std::vector<SItem>& GetItems() const { return m_items; }
    // Appends (or, sorted, inserts in order); returns the item's index.
    int AddString(std::string strText);
    // Makes room for nItems items in all, so that filling a long list allocates once.
    void InitStorage(std::size_t nItems) { m_items.reserve(nItems); }
    // Inserts at nIndex (-1: at the end), unsorted; returns the index.
    int InsertString(int nIndex, const std::string& strText);
    // Removes one item; returns the number left.
    int DeleteString(int nIndex);
    // Removes every item; a combo box's edit part is emptied too.
    void ResetContent();
    const std::string& GetItemText(int nIndex) const;
    std::intptr_t GetItemData(int nIndex) const;
    void SetItemData(int nIndex, std::intptr_t nData);
    // A dimmed item is drawn greyed, its text unchanged (an entry that is
    // switched off, say); its tooltip adds the dimmed tip.
    bool IsItemDimmed(int nIndex) const;
    void SetItemDimmed(int nIndex, bool bDimmed = true);
    const std::string& GetDimmedTip() const { return m_strDimmedTip; }
    void SetDimmedTip(std::string strTip) { m_strDimmedTip = std::move(strTip); }
    // The first item after nStartAfter (-1: from the top), wrapping round, whose text
    // begins with strPrefix / equals strText, ignoring case; -1 when none.
    int FindString(int nStartAfter, const std::string& strPrefix) const;
    int FindStringExact(int nStartAfter, const std::string& strText) const;

    // --- selection
    // The selected item; -1 for none. With multiple selection: the first selected one.
    int GetCurSel() const;
    // Selects one item (-1: none); with multiple selection the others are cleared.
    // A combo box's edit part takes the item's text (or is emptied for -1).
    void SetCurSel(int nIndex);
    // Selects the first item beginning with strPrefix (as FindString); returns it or -1,
    // leaving the selection when none matches.
    int SelectString(int nStartAfter, const std::string& strPrefix);
    // Multiple selection: one item's state, or every item's with nIndex -1.
    void SetSel(int nIndex, bool bSelect = true);
    bool GetSel(int nIndex) const;
    int GetSelCount() const;
    // The indexes of the selected items, in order (one pass over the items).
    std::vector<int> GetSelItems() const;
    // The first line shown at the top of a list.
    int GetTopIndex() const { return m_nTopIndex; }
    void SetTopIndex(int nIndex);
    // The keyboard's line of a list: where the arrow keys move from and what
    // Space selects; -1 for none. It survives a refill of the list as far as the
    // line still exists.
    int GetCaretIndex() const { return m_nCaretIndex < GetCount() ? m_nCaretIndex : -1; }
    void SetCaretIndex(int nIndex);
    // The line the program last selected alone (SetCurSel, SetSel of one line) or
    // made the keyboard's, which the list scrolls into view, as it does on the
    // platform; -1 once the program set the top line after it, or refilled the list.
    int GetLineToShow() const { return m_nLineToShow < GetCount() ? m_nLineToShow : -1; }
    // Tab stops of a list with LBS_USETABSTOPS, in dialog units.
    void SetTabStops(const std::vector<int>& tabStops);
    const std::vector<int>& GetTabStops() const { return m_tabStops; }

    // --- a combo box's list
    bool IsDroppedDown() const { return m_bDroppedDown; }
    void ShowDropDown(bool bShow = true);

    // --- change tracking for the adapter
    // Bits CHANGED_... set since the last ClearChanges. The first change after a
    // clear tells the window's listener (CWindowListener::OnControlChanged).
    unsigned GetChanges() const { return m_nChanges; }
    void ClearChanges() { m_nChanges = 0; }
    // Counts every change, never cleared.
    unsigned long GetRevision() const { return m_nRevision; }

private:
    friend class CWindowModel; // the user's caret, which the window shows already
    void TrackEditSel(int nStart, int nEnd) { m_editSel = {nStart, nEnd}; }
    void Changed(unsigned nWhat);
    void CheckIndex(int nIndex) const;
    void CheckItems(const char* pszWhat) const;
    int Find(int nStartAfter, const std::string& strText, bool bExact) const;
    void ClearSelection();
    // Marks nIndex as the line to scroll into view; returns the change bit.
    unsigned ShowLine(int nIndex);

    CWindowModel& m_window;
    const SControlTemplate& m_tmpl;
    EControlKind m_kind;
    unsigned m_nID;
    unsigned m_nStyle;

    std::string m_strText;
    bool m_bEnabled;
    bool m_bVisible;
    int m_nCheck = 0;
    std::size_t m_nLimit = 0;
    std::string m_strRefused;
    std::vector<SItem> m_items;
    SEditSel m_editSel;
    int m_nCurSel = -1; // single selection only
    int m_nTopIndex = 0;
    int m_nCaretIndex = -1;
    int m_nLineToShow = -1;
    std::vector<int> m_tabStops;
    std::string m_strDimmedTip;
    bool m_bDroppedDown = false;

    unsigned m_nChanges = 0;
    unsigned long m_nRevision = 0;
};
