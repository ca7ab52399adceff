#pragma once
#include "platform/Control.h"

#include <QRect>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CQtWindowWidget;
class CWindowModel;
class QKeyEvent;
class QObject;
class QWidget;

// One control shown as a widget. The binder of the control's kind creates the
// widget, copies the model's changes into it and turns its signals into the
// user's actions on the model; the window widget around it does the layout,
// the focus and the keys of the whole window.
//
// A binder acts only through Act, which runs one user action and copies the
// model back; while the window copies, the widget's signals are the program's
// and IsCopying is true.
class CQtControlBinder
{
public:
    virtual ~CQtControlBinder();
    CQtControlBinder(const CQtControlBinder&) = delete;
    CQtControlBinder& operator=(const CQtControlBinder&) = delete;

    CControl& GetControl() const { return m_control; }
    QWidget* GetWidget() const { return m_pWidget; }

    // Puts the widget where the template says (rect: the template's, in pixels).
    virtual void Place(const QRect& rect);
    // Copies the parts nWhat (CHANGED_ bits) of the control into the widget,
    // with its signals blocked.
    void Copy(unsigned nWhat);
    // A key on the widget before the widget sees it; true when taken.
    virtual bool OnKeyPress(const QKeyEvent& event);
    // The mouse pressed here but a handler kept the focus elsewhere: the click
    // that follows the press is not the user's any more.
    virtual void RefuseClick() {}
    // How many leading characters of strText the widget shows whole.
    virtual std::size_t FitLength(const std::string& strText) const { return strText.size(); }
    // The objects whose events the window watches: the widget and its parts.
    virtual std::vector<QObject*> GetWatched() const;

    // Runs one user action on the model and copies what changed back; the parts
    // nForce of this control are copied again even when the model kept them (the
    // widget shows the user's input that the model did not take).
    void Act(const std::function<void(CWindowModel& wnd)>& fnAction, unsigned nForce = 0);
    bool IsCopying() const;
    // Copies nWhat again at once, outside an action.
    void Restore(unsigned nWhat);

protected:
    CQtControlBinder(CQtWindowWidget& window, CControl& control);
    // The derived binder's constructor makes the widget, a child of the window.
    void SetWidget(QWidget* pWidget);

    // The parts of Copy that differ by kind; Copy itself does enabled and visible.
    virtual void CopyKind(unsigned nWhat) = 0;
    // The model's enabled and visible states on the widget (and, by Qt's rule, on
    // the widgets inside it).
    virtual void ShowEnabled(bool bEnabled);
    virtual void ShowVisible(bool bVisible);

    CQtWindowWidget& GetWindow() const { return m_window; }
    CWindowModel& GetModel() const;
    unsigned GetID() const { return m_control.GetID(); }

private:
    CQtWindowWidget& m_window;
    CControl& m_control;
    QWidget* m_pWidget = nullptr;
};

// The binder of the control's kind, with its widget made.
std::unique_ptr<CQtControlBinder> CreateControlBinder(CQtWindowWidget& window, CControl& control);
