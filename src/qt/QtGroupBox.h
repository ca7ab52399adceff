#pragma once
#include <QWidget>

// A group box as dialogs of this kind draw it: an etched frame whose top line
// runs through the middle of the caption. It holds no controls; they lie over
// it as its siblings, in front. Its mnemonic is the window's to handle.
class CQtGroupBox : public QWidget
{
    Q_OBJECT
public:
    explicit CQtGroupBox(QWidget* pParent = nullptr);

    void SetTitle(const QString& strTitle);
    const QString& GetTitle() const { return m_strTitle; }
protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    QString m_strTitle;
};
