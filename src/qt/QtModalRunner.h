#pragma once
#include "platform/ModalRunner.h"

class QWidget;

// Runs a dialog in a window of its own until the model ends it. Runs nest: a
// handler of the dialog may open another one, which runs over this one.
class CQtModalRunner : public CModalRunner
{
public:
    // Dialogs sit over the window the user is in; pParent when nothing is.
    explicit CQtModalRunner(QWidget* pParent = nullptr) : m_pParent(pParent) {}

    void SetParentWindow(QWidget* pParent) { m_pParent = pParent; }
    void RunModal(CDialog& dialog) override;

    // The window dialogs and message boxes go over now.
    static QWidget* OwnerWindow(QWidget* pFallback = nullptr);

private:
    QWidget* m_pParent;
};
