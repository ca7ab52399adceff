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

    // The first tab stop, in pixels from the start of the line, after nPixels.
    // No stops: every 32 units; one: every that many; several: those, then a step
    // of the last interval.
    static int NextTabStop(int nPixels, const std::vector<int>& tabStops, const CDialogUnits& units);

private:
    const CControl& m_control;
    const CDialogUnits& m_units;
};
