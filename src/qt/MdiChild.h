#pragma once
#include <QMdiSubWindow>

class CMDIChildWnd;
class CMDIFrameWnd;
class CQtWindowWidget;

// A document window inside the main window: the child frame's view shown by a
// window widget, with caption, system menu and minimize box only. Its size is
// the frame's, never smaller than the view's template; the user cannot resize
// or maximize it. Closing asks the frame, which may keep it open.
class CQtMdiChild : public QMdiSubWindow
{
    Q_OBJECT
public:
    CQtMdiChild(CMDIFrameWnd& frame, CMDIChildWnd& child, QWidget* pParent = nullptr);
    ~CQtMdiChild() override;

    CMDIChildWnd& GetChild() const { return m_child; }
    // The view's widgets; nullptr when the child has no view window.
    CQtWindowWidget* GetViewWidget() const { return m_pView; }

    // Drops the view's widgets now: the child frame and its view are about to die.
    void Detach();

    // The caption from the child's title.
    void UpdateTitle();
    // Sets the fixed size once the window is shown and its frame is known.
    void FitToContents();

protected:
    void closeEvent(QCloseEvent* pEvent) override;

private:
    CMDIFrameWnd& m_frame;
    CMDIChildWnd& m_child;
    CQtWindowWidget* m_pView = nullptr;
    bool m_bFitted = false;
};
