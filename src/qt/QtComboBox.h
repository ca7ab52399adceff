#pragma once
#include <QComboBox>

#include <functional>

// A combo box that asks before its list shows, so that the window's drop-down
// handler can fill the list first, and says when the list closed.
class CQtComboBox : public QComboBox
{
    Q_OBJECT
public:
    using QComboBox::QComboBox;

    // Runs before the list shows; the list shows only when it returns true.
    std::function<bool()> m_fnBeforePopup;
    // Runs after the list closed by itself or by the user.
    std::function<void()> m_fnAfterPopup;

    void showPopup() override;
    void hidePopup() override;

    // For the program's own changes: no callbacks.
    void OpenList();
    void CloseList();
    bool IsListShown() const;

private:
    bool m_bOpening = false;
    bool m_bQuiet = false;
};
