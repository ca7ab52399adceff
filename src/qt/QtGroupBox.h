#pragma once
#include <QWidget>

// A group box as dialogs of this kind draw it: an etched frame whose top line
// runs through the middle of the caption. A captioned frame holds the controls
// that lie inside it, as its children, so that a screen reader hears which
// group a control is in; a click on the frame itself goes through to the
// window. Its mnemonic is the window's to handle.
//
// The model's enabled and visible states of the frame are the frame's alone:
// a frame the model disables or hides shows so, and its controls keep their
// own states.
class CQtGroupBox : public QWidget
{
    Q_OBJECT
public:
    explicit CQtGroupBox(QWidget* pParent = nullptr);

    void SetTitle(const QString& strTitle);
    const QString& GetTitle() const { return m_strTitle; }
    void SetDimmed(bool bDimmed);
    bool IsDimmed() const { return m_bDimmed || !isEnabled(); }
    void SetFrameShown(bool bShown);
    bool IsFrameShown() const { return m_bShown && isVisible(); }

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    QString m_strTitle;
    bool m_bDimmed = false;
    bool m_bShown = true;
};
