/*
 * Wraps Qt's opening and closing of the list in callbacks, with flags that keep nested and
 * program-made calls from running them.
 */
#include "qt/QtComboBox.h"

#include <QAbstractItemView>

void CQtComboBox::showPopup()
{
    if (m_bOpening || m_bQuiet)
    {
        QComboBox::showPopup();
        return;
    }
    // While this is set, an OpenList() from within the callback returns at once, and the list
    // shows once, below.
    m_bOpening = true;
    bool bShow = !m_fnBeforePopup || m_fnBeforePopup();
    m_bOpening = false;
    if (bShow && !IsListShown())
        QComboBox::showPopup();
}

void CQtComboBox::hidePopup()
{
    // Noted before closing, so that hiding a list already closed reports nothing.
    bool bWasShown = IsListShown();
    QComboBox::hidePopup();
    if (bWasShown && !m_bQuiet && m_fnAfterPopup)
        m_fnAfterPopup();
}

void CQtComboBox::OpenList()
{
    if (m_bOpening || IsListShown())
        return; // the list is about to show anyway
    m_bQuiet = true;
    QComboBox::showPopup();
    m_bQuiet = false;
}

void CQtComboBox::CloseList()
{
    if (!IsListShown())
        return;
    m_bQuiet = true;
    QComboBox::hidePopup();
    m_bQuiet = false;
}

bool CQtComboBox::IsListShown() const
{
    return view() && view()->isVisible();
}
