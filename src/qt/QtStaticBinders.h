#pragma once
#include "qt/QtControlBinder.h"

class CQtGroupBox;
class CQtLabel;

// Labels (text, or with SS_BLACKRECT a filled bar) and group boxes: they only
// show; their mnemonics are the window's.
class CQtLabelBinder : public CQtControlBinder
{
public:
    CQtLabelBinder(CQtWindowWidget& window, CControl& control);

protected:
    void CopyKind(unsigned nWhat) override;

private:
    CQtLabel* m_pLabel = nullptr; // none for a bar
};

// A frame dims and hides itself alone: the controls inside it are its
// children, and keep the states the model gives them.
class CQtGroupBoxBinder : public CQtControlBinder
{
public:
    CQtGroupBoxBinder(CQtWindowWidget& window, CControl& control);

protected:
    void CopyKind(unsigned nWhat) override;
    void ShowEnabled(bool bEnabled) override;
    void ShowVisible(bool bVisible) override;

private:
    CQtGroupBox* m_pGroup;
};
