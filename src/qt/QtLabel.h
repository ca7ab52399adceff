#pragma once
#include <QLabel>

// A label as dialogs of this kind draw it: plain text, wrapped at word
// boundaries, with its mnemonic underlined (text() keeps the '&'). The mnemonic
// is the window's to handle (CWindowModel::PressMnemonic), so the label has no
// buddy and grabs no shortcut.
class CQtLabel : public QLabel
{
    Q_OBJECT
public:
    CQtLabel(Qt::Alignment eAlign, QWidget* pParent = nullptr);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
};
