#pragma once
#include <vector>

// A toolbar or status bar of the main frame: its control number, whether it is
// shown, and its slots (toolbar: commands, 0 a gap; status bar: panes, 0 the
// message pane, the others key indicators).
class CControlBar
{
public:
    CControlBar() = default;
    CControlBar(unsigned nID, std::vector<unsigned> items) : m_nID(nID), m_items(std::move(items)) {}

    unsigned GetID() const { return m_nID; }
    const std::vector<unsigned>& GetItems() const { return m_items; }
    bool IsVisible() const { return m_bVisible; }
    void SetVisible(bool bVisible) { m_bVisible = bVisible; }
    bool IsCreated() const { return m_nID != 0; }

private:
    unsigned m_nID = 0;
    std::vector<unsigned> m_items;
    bool m_bVisible = true;
};
