#pragma once
#include "platform/Control.h"

#include <QAbstractListModel>

#include <unordered_map>

// The lines of a list box or combo box, read straight from the control's items:
// only the lines on screen are ever converted, so 100,000 lines cost nothing.
//
// A line shows no more than can fit: each of its tab-separated columns is cut
// to SHOWN_CHARS characters (the widest list holds fewer), so that painting
// and sizing a line take bounded work however long its text is. The tooltip
// has the whole text, and so has a cut line's accessible description.
class CQtListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr std::size_t SHOWN_CHARS = 1024;
    static constexpr std::size_t SHOWN_COLUMNS = 64;

    CQtListModel(const CControl& control, QObject* pParent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int nRole = Qt::DisplayRole) const override;

    // The control's items changed: every view re-reads them.
    void Reset();

    // The part of a line that can show (the whole line when it is short).
    static std::string ShownPart(const std::string& strLine);

private:
    QString ShownText(int nRow) const;
    // strLine as a screen reader reads it: its columns without their blanks,
    // empty ones left out, between commas.
    QString ReadText(const std::string& strLine) const;

    const CControl& m_control;
    // Long lines cut once, until the control changes.
    mutable std::unordered_map<int, QString> m_shown;
    mutable unsigned long m_nShownRevision = 0;
};
