#pragma once
#include <functional>
#include <string>

class CControl;
class CQtControlBinder;
class QLineEdit;
class QString;

// The text part of an edit field or of a combo box: what the user types and
// selects goes to the model (Type, SelectText) through its binder, and the
// model's text and selection come back.
class CQtEditPart
{
public:
    CQtEditPart(QLineEdit* pEdit, CQtControlBinder& binder);

    QLineEdit* GetLineEdit() const { return m_pEdit; }
    // Copies the model's text, keeping the caret where the user had it.
    void CopyText();
    // Copies the selection the program set.
    void CopySelection();
    // How many leading characters of strText the line shows whole, in its font.
    std::size_t FitLength(const std::string& strText) const;
    // What a refused character sounds like; the system's beep by default.
    static void SetBeepHandler(std::function<void()> fnBeep);
    static void RefusalBeep();

private:
    void OnTextEdited(const QString& strText);
    void OnSelectionMoved();
    static std::function<void()> s_fnBeep;

    QLineEdit* m_pEdit;
    CQtControlBinder& m_binder;
    CControl& m_control;
};
