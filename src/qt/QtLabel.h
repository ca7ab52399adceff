#pragma once
#include <QWidget>

// A label as dialogs of this kind draw it: plain text, wrapped at word
// boundaries, with its mnemonic underlined. The mnemonic is the window's to
// handle (CWindowModel::PressMnemonic), so the label grabs no shortcut.
class CQtLabel : public QWidget
{
    Q_OBJECT
public:
    CQtLabel(Qt::Alignment eAlign, QWidget* pParent = nullptr);

    void SetText(const QString& strText);
    const QString& GetText() const { return m_strText; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    QString m_strText;
    Qt::Alignment m_eAlign;
};
