#pragma once
#include <QLabel>

// A label as dialogs of this kind draw it: plain text, wrapped at word
// boundaries, with its mnemonic underlined. The mnemonic is the window's to
// handle (CWindowModel::PressMnemonic), so the label grabs no shortcut: text()
// is the text as a screen reader reads it (AccessibleNameOf: no '&', no
// trailing colon), which lets the label be the buddy of the field it names.
class CQtLabel : public QLabel
{
    Q_OBJECT
public:
    CQtLabel(Qt::Alignment eAlign, QWidget* pParent = nullptr);

    // strShown as drawn, with its '&'; strRead as read.
    void SetLabelText(const QString& strShown, const QString& strRead);
    const QString& GetShownText() const { return m_strShown; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    QString m_strShown;
};
