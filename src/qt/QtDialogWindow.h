#pragma once
#include <QDialog>

class CQtWindowWidget;
class CWindowModel;

// The window around a dialog model: its caption, its size, and the close button
// and Escape going to the model (which decides whether the dialog ends).
class CQtDialogWindow : public QDialog
{
    Q_OBJECT
public:
    explicit CQtDialogWindow(CWindowModel& wnd, QWidget* pParent = nullptr);

    CQtWindowWidget* GetWidget() const { return m_pWidget; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    CQtWindowWidget* m_pWidget;
};
