#pragma once
#include <QStyledItemDelegate>

#include <vector>

class CControl;
class CDialogUnits;

// Draws list lines with their tab characters at the list's tab stops (in dialog units).
class CQtTabStopDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    CQtTabStopDelegate(const CControl& control, const CDialogUnits& units, QObject* pParent = nullptr);

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Whether the line does not show whole: a column cut at its tab stop or at
    // the edge of the list.
    bool IsCut(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    // The first tab stop, in pixels from the start of the line, after nPixels.
    // No stops: every 32 units; one: every that many; several: those, then a step
    // of the last interval.
    static int NextTabStop(int nPixels, const std::vector<int>& tabStops, const CDialogUnits& units);

private:
    struct SColumn
    {
        int nX;          // from the start of the text rectangle
        int nWidth;      // of strShown
        QString strShown; // cut with an ellipsis when it does not fit
        bool bCut;
    };
    // Where each column of strText goes in a text rectangle nWidth pixels wide.
    std::vector<SColumn> LayOut(const QString& strText, const QFontMetrics& metrics, int nWidth) const;
    QRect TextRect(QStyleOptionViewItem& opt, const QModelIndex& index) const;

    const CControl& m_control;
    const CDialogUnits& m_units;
};
