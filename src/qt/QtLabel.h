#pragma once
#include <QLabel>

// A label as dialogs of this kind draw it: plain text, wrapped at word
// boundaries, with its mnemonic underlined. The mnemonic is the window's to
// handle (CWindowModel::PressMnemonic), so the label grabs no shortcut: text()
// is the text as a screen reader reads it (AccessibleNameOf: no '&', no
// trailing colon), which lets the label be the buddy of the field it names.
//
// A text longer than the label holds (a command built of many volumes) ends in
// an ellipsis at the last line that fits; the whole text is then the label's
// tooltip and its accessible description.
class CQtLabel : public QLabel
{
    Q_OBJECT
public:
    CQtLabel(Qt::Alignment eAlign, QWidget* pParent = nullptr);

    // strShown as drawn, with its '&'; strRead as read.
    void SetLabelText(const QString& strShown, const QString& strRead);
    const QString& GetShownText() const { return m_strShown; }

    bool IsCut() const { return !m_strCut.isEmpty(); }
    // The lines drawn when the text is cut, the last one ending in the ellipsis;
    // empty when the whole text shows.
    const QString& GetCutText() const { return m_strCut; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private:
    void FitText();

    QString m_strShown;
    QString m_strCut;
};
