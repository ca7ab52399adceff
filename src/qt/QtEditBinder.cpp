/*
 * Shows an edit control as a QLineEdit, which the window owns as its parent, while CQtEditPart
 * carries text and selection between line and model.
 */
#include "qt/QtEditBinder.h"

#include "qt/QtWindowWidget.h"

#include <QLineEdit>

namespace
{
QLineEdit* MakeLine(CQtWindowWidget& window, const CControl& control)
{
    auto* pEdit = new QLineEdit(&window);
    pEdit->setReadOnly((control.GetStyle() & ES_READONLY) != 0);
    return pEdit;
}
} // namespace

CQtEditBinder::CQtEditBinder(CQtWindowWidget& window, CControl& control)
    : CQtControlBinder(window, control), m_part(MakeLine(window, control), *this)
{
    SetWidget(m_part.GetLineEdit());
}

std::size_t CQtEditBinder::FitLength(const std::string& strText) const
{
    return m_part.FitLength(strText);
}

void CQtEditBinder::CopyKind(unsigned nWhat)
{
    // Text comes before selection, because setting the text would drop a selection made earlier.
    if (nWhat & CHANGED_TEXT)
        m_part.CopyText();
    if (nWhat & CHANGED_EDIT_SEL)
        m_part.CopySelection();
}
