/*
 * Answers a Qt view's questions from a control's items, without a copy of the list. The text drawn
 * is limited by ShownPart, and the text spoken is put together column by column in ReadText. Only
 * long lines are cached, once cut, for one revision of the control. The control is held by
 * reference and has to outlive the model, and Reset must follow a change of the items for the
 * views to ask again.
 */
#include "qt/QtListModel.h"

#include "platform/WindowModel.h"
#include "qt/QtText.h"
#include "res/AccessibleNames.h"

#include <QBrush>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

CQtListModel::CQtListModel(const CControl& control, QObject* pParent)
    : QAbstractListModel(pParent), m_control(control)
{
}

int CQtListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is itself a line, and lines have no children.
    return parent.isValid() ? 0 : m_control.GetCount();
}

std::string CQtListModel::ShownPart(const std::string& strLine)
{
    if (strLine.size() <= SHOWN_CHARS)
        return strLine;
    std::string strShown;
    std::size_t nAt = 0;
    // Of "A", 2000 letters and "B" between tabs, the middle column keeps 1024 and the others stay
    // whole. Columns after the 64th are dropped, so the result never exceeds 64 * (1024 + 1) =
    // 65,600 characters.
    for (std::size_t nColumn = 0; nColumn < SHOWN_COLUMNS; ++nColumn)
    {
        const std::size_t nTab = strLine.find('\t', nAt);
        const std::size_t nEnd = nTab == std::string::npos ? strLine.size() : nTab;
        strShown.append(strLine, nAt, std::min(nEnd - nAt, SHOWN_CHARS));
        if (nTab == std::string::npos)
            break;
        strShown += '\t';
        nAt = nTab + 1;
    }
    return strShown;
}

QString CQtListModel::ShownText(int nRow) const
{
    const std::string& strLine = m_control.GetItems()[nRow].strText;
    if (strLine.size() <= SHOWN_CHARS)
        return ToQString(strLine);
    // The cache is keyed by row alone, so any new revision empties it; otherwise a row could show
    // the text of a line that was there before.
    if (m_nShownRevision != m_control.GetRevision())
    {
        m_shown.clear();
        m_nShownRevision = m_control.GetRevision();
    }
    auto it = m_shown.find(nRow);
    if (it == m_shown.end())
        it = m_shown.emplace(nRow, ToQString(ShownPart(strLine))).first;
    return it->second;
}

QVariant CQtListModel::data(const QModelIndex& index, int nRole) const
{
    // The items may change before the views hear of it: a row past the end shows nothing.
    if (!index.isValid() || index.row() >= m_control.GetCount())
        return {};
    if (nRole == Qt::DisplayRole || nRole == Qt::EditRole)
        return ShownText(index.row());
    const CControl::SItem& item = m_control.GetItems()[index.row()];
    // A screen reader reads a line by its columns, and a cut line's whole text as its
    // description; a dimmed line's tip, which the eye takes from its grey, is read too.
    if (nRole == Qt::AccessibleTextRole)
    {
        QString strText = ReadText(ShownPart(item.strText));
        if (item.bDimmed && !m_control.GetDimmedTip().empty())
            strText += QStringLiteral(", ") + ToQString(m_control.GetDimmedTip());
        return strText;
    }
    if (nRole == Qt::AccessibleDescriptionRole)
    {
        const std::string& strLine = item.strText;
        // A long line is not always a cut one: two columns of 600 characters make 1201 with their
        // tab, and both show whole. Only a difference in size means that something was left out.
        if (strLine.size() <= SHOWN_CHARS || ShownPart(strLine).size() == strLine.size())
            return {};
        return ReadText(strLine);
    }
    // A line cut at its column shows in full under the pointer.
    if (nRole == Qt::ToolTipRole)
    {
        // Tabs become two spaces and empty columns vanish, so "a", an empty column and "b" read "a
        // b".
        QString strTip = ToQString(item.strText).split(QLatin1Char('\t'), Qt::SkipEmptyParts).join(QStringLiteral("  "));
        if (item.bDimmed && !m_control.GetDimmedTip().empty())
            strTip += QStringLiteral("  ") + ToQString(m_control.GetDimmedTip());
        return strTip;
    }
    if (nRole == Qt::ForegroundRole && item.bDimmed)
        return QBrush(QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text));
    return {};
}

QString CQtListModel::ReadText(const std::string& strLine) const
{
    const unsigned nTemplate = m_control.GetWindow().GetTemplate().nID;
    std::string strRead;
    std::size_t nAt = 0;
    // The columns " 12 ", "" and "Disk" give "12, Disk". The test includes the size itself, where
    // an empty last column starts after a closing tab; without one, nAt ends at size + 1 and stops
    // the loop.
    while (nAt <= strLine.size())
    {
        std::size_t nEnd = strLine.find('\t', nAt);
        if (nEnd == std::string::npos)
            nEnd = strLine.size();
        std::string_view strColumn(strLine.data() + nAt, nEnd - nAt);
        const std::size_t nFirst = strColumn.find_first_not_of(' ');
        if (nFirst != std::string_view::npos)
        {
            strColumn = strColumn.substr(nFirst, strColumn.find_last_not_of(' ') + 1 - nFirst);
            if (!strRead.empty())
                strRead += ", ";
            // The lookup gets the column without its outer blanks; when it finds no spoken form,
            // the column is read as written.
            const char* pszSpoken = FindSpokenColumn(nTemplate, m_control.GetID(), strColumn);
            strRead += pszSpoken ? std::string_view(pszSpoken) : strColumn;
        }
        nAt = nEnd + 1;
    }
    return ToQString(strRead);
}

void CQtListModel::Reset()
{
    // Views drop their indexes, selection and current line on a reset, so the caller has to set
    // these again.
    beginResetModel();
    m_shown.clear();
    endResetModel();
}
