#include "qt/QtEditPart.h"

#include "platform/Control.h"
#include "platform/WindowModel.h"
#include "qt/QtControlBinder.h"
#include "qt/QtText.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>

#include <algorithm>
#include <limits>

std::function<void()> CQtEditPart::s_fnBeep;

CQtEditPart::CQtEditPart(QLineEdit* pEdit, CQtControlBinder& binder)
    : m_pEdit(pEdit), m_binder(binder), m_control(binder.GetControl())
{
    // The model keeps the limits; the line's own (32767 characters) would cut
    // a longer value read from a file.
    pEdit->setMaxLength(std::numeric_limits<int>::max());
    QObject::connect(pEdit, &QLineEdit::textEdited, pEdit, [this](const QString& s) { OnTextEdited(s); });
    QObject::connect(pEdit, &QLineEdit::selectionChanged, pEdit, [this] { OnSelectionMoved(); });
    QObject::connect(pEdit, &QLineEdit::cursorPositionChanged, pEdit, [this] { OnSelectionMoved(); });
}

void CQtEditPart::CopyText()
{
    // Characters the model dropped before the caret move it back.
    const QString strText = ToQString(m_control.GetText());
    if (m_pEdit->text() == strText)
        return;
    const int nCursor = m_pEdit->cursorPosition();
    const int nDelta = static_cast<int>(strText.size() - m_pEdit->text().size());
    const bool bFocused = m_pEdit->hasFocus();
    m_pEdit->setText(strText);
    if (bFocused)
        m_pEdit->setCursorPosition(std::clamp(nCursor + std::min(nDelta, 0), 0, static_cast<int>(strText.size())));
    else
        m_pEdit->setCursorPosition(0); // a text longer than the field shows its start
}

void CQtEditPart::CopySelection()
{
    // Each Windows-1252 character is one UTF-16 unit: positions carry over.
    const SEditSel sel = m_control.GetEditSel();
    m_pEdit->setSelection(sel.nStart, sel.nEnd - sel.nStart);
}

std::size_t CQtEditPart::FitLength(const std::string& strText) const
{
    // The line's text area: inside the frame and the line's own margins, less the caret.
    constexpr int LINE_MARGIN = 2;
    int nFrame = m_pEdit->hasFrame() ? m_pEdit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_pEdit) : 0;
    const QMargins margins = m_pEdit->textMargins();
    const int nRoom = m_pEdit->width() - 2 * nFrame - 2 * LINE_MARGIN - margins.left() - margins.right() - 1;
    const QString strShown = ToQString(strText);
    const QFontMetrics metrics(m_pEdit->font());
    // Every character is at least a pixel wide: no more than nRoom can fit.
    std::size_t nLow = 0;
    std::size_t nHigh = std::min<std::size_t>(static_cast<std::size_t>(strShown.size()), std::max(nRoom, 0));
    while (nLow < nHigh)
    {
        const std::size_t nMid = (nLow + nHigh + 1) / 2;
        if (metrics.horizontalAdvance(strShown.left(static_cast<qsizetype>(nMid))) <= nRoom)
            nLow = nMid;
        else
            nHigh = nMid - 1;
    }
    return nLow;
}

void CQtEditPart::OnTextEdited(const QString& strText)
{
    if (m_binder.IsCopying())
        return;
    std::string strAnsi;
    if (!FromQString(strText, strAnsi))
    {
        // A character the files cannot hold: the field keeps what it had.
        RefusalBeep();
        m_binder.Restore(CHANGED_TEXT);
        return;
    }
    m_binder.Act([nID = m_control.GetID(), &strAnsi](CWindowModel& wnd) { wnd.Type(nID, strAnsi); }, CHANGED_TEXT);
    // The field refused a character, or what went past its limit: the user hears it.
    if (m_control.GetText().size() < strAnsi.size() && m_control.GetWindow().GetFocusID() == m_control.GetID())
        RefusalBeep();
}

void CQtEditPart::SetBeepHandler(std::function<void()> fnBeep)
{
    s_fnBeep = std::move(fnBeep);
}

void CQtEditPart::RefusalBeep()
{
    if (s_fnBeep)
        s_fnBeep();
    else
        QApplication::beep();
}

void CQtEditPart::OnSelectionMoved()
{
    if (m_binder.IsCopying() || !m_pEdit->hasFocus() || !m_control.IsEnabled() || !m_control.IsVisible())
        return;
    const int nStart = m_pEdit->hasSelectedText() ? m_pEdit->selectionStart() : m_pEdit->cursorPosition();
    const int nEnd = m_pEdit->hasSelectedText() ? m_pEdit->selectionEnd() : m_pEdit->cursorPosition();
    const SEditSel sel = m_control.GetEditSel();
    if (sel.nStart == std::min(nStart, nEnd) && sel.nEnd == std::max(nStart, nEnd))
        return;
    m_binder.Act([nID = m_control.GetID(), nStart, nEnd](CWindowModel& wnd) { wnd.SelectText(nID, nStart, nEnd); });
}
