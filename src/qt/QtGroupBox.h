#pragma once
#include <QWidget>

// A group box as dialogs of this kind draw it: an etched frame whose top line
// runs through the middle of the caption. It holds no controls; they lie over
// it as its siblings, in front.
class CQtGroupBox : public QWidget
{
    Q_OBJECT
public:
    explicit CQtGroupBox(QWidget* pParent = nullptr);

    void SetTitle(const QString& strTitle);
    const QString& GetTitle() const { return m_strTitle; }
    // Where the caption's mnemonic sends the focus: the first control after the box.
    void SetBuddy(QWidget* pBuddy);

protected:
    bool event(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void UpdateShortcut();

    QString m_strTitle;
    QWidget* m_pBuddy = nullptr;
    int m_nShortcutID = 0;
};
