#include "qt/QtListModel.h"

#include "qt/QtText.h"

CQtListModel::CQtListModel(const CControl& control, QObject* pParent)
    : QAbstractListModel(pParent), m_control(control)
{
}

int CQtListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_control.GetCount();
}

QVariant CQtListModel::data(const QModelIndex& index, int nRole) const
{
    // The items may change before the views hear of it: a row past the end shows nothing.
    if (!index.isValid() || index.row() >= m_control.GetCount())
        return {};
    if (nRole == Qt::DisplayRole || nRole == Qt::EditRole)
        return ToQString(m_control.GetItems()[index.row()].strText);
    // A line cut at its column shows in full under the pointer.
    if (nRole == Qt::ToolTipRole)
        return ToQString(m_control.GetItems()[index.row()].strText).split(QLatin1Char('\t'), Qt::SkipEmptyParts).join(QStringLiteral("  "));
    return {};
}

void CQtListModel::Reset()
{
    beginResetModel();
    endResetModel();
}
