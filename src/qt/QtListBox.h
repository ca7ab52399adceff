#pragma once
#include <QListView>

// The widget of a list box. Moving with Home, End, the arrows or Page Up and
// Page Down selects the line moved to, alone, even when it is the line the
// keyboard was already on: a list that has just taken the focus is on its
// first line without having selected it.
//
// A line that does not show whole shows in full as its tooltip, under the
// pointer and, when the keyboard moves to it, under the line.
//
// An empty list with the focus draws it where its first line would be.
class CQtListBox : public QListView
{
    Q_OBJECT
public:
    using QListView::QListView;

    // The lines changed (a line switched off, an Undo): a tip the keyboard put
    // up shows the keyboard's line as it is now, or goes.
    void RefreshCutLineTip();

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void keyReleaseEvent(QKeyEvent* pEvent) override;
    void focusInEvent(QFocusEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void ShowCutLineTip();

    QString m_strKeyTip; // the text of the tip the keyboard put up last
};
