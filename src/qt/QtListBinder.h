#pragma once
#include "qt/QtControlBinder.h"

class CQtListBox;
class CQtListModel;

// List boxes: the lines come straight from the control's items (100,000 cost
// nothing until shown), a click or Shift and Ctrl clicks are the user's
// selection, scrolling is Scroll, the keyboard's line is the control's caret.
class CQtListBinder : public CQtControlBinder
{
public:
    CQtListBinder(CQtWindowWidget& window, CControl& control);

    // A list box shows whole lines only: its height is trimmed to the last line that fits.
    void Place(const QRect& rect) override;

protected:
    void CopyKind(unsigned nWhat) override;

private:
    void CopySelection();
    void OnSelectionChanged();
    void OnDoubleClicked(int nRow);
    void OnScrolled(int nValue);
    void OnCaretMoved(int nRow);

    CQtListBox* m_pList;
    CQtListModel* m_pItems;
};
