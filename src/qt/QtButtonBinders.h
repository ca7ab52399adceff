#pragma once
#include "qt/QtControlBinder.h"

class QAbstractButton;

// Push buttons: a click (or Space) is the model's Click; Enter is the window's.
class CQtPushButtonBinder : public CQtControlBinder
{
public:
    CQtPushButtonBinder(CQtWindowWidget& window, CControl& control);

    void RefuseClick() override;

protected:
    void CopyKind(unsigned nWhat) override;

private:
    void OnClicked();

    QAbstractButton* m_pButton;
    bool m_bRefuseClick = false;
};

// Check boxes and radio buttons: Qt changes their state on a click already; the
// model says what they show. The arrow keys go round a radio group.
class CQtCheckBinder : public CQtControlBinder
{
public:
    CQtCheckBinder(CQtWindowWidget& window, CControl& control);

    bool OnKeyPress(const QKeyEvent& event) override;
    void RefuseClick() override;

protected:
    void CopyKind(unsigned nWhat) override;

private:
    void OnClicked();
    // Arrow keys on a radio button; false when the key is no arrow.
    bool MoveInRadioGroup(int nKey);

    QAbstractButton* m_pButton;
    bool m_bRefuseClick = false;
};

// A button's text without the shortcut Qt makes of its mnemonic: mnemonics are the window's.
void SetButtonText(QAbstractButton* pButton, const QString& strText);
