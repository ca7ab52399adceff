#pragma once
#include "platform/Control.h"

#include <QAbstractListModel>

// The lines of a list box or combo box, read straight from the control's items:
// only the lines on screen are ever converted, so 100,000 lines cost nothing.
class CQtListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    CQtListModel(const CControl& control, QObject* pParent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int nRole = Qt::DisplayRole) const override;

    // The control's items changed: every view re-reads them.
    void Reset();

private:
    const CControl& m_control;
};
