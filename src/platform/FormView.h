#pragma once
#include "platform/WindowModel.h"

#include <functional>

// A window from a template that lives inside a frame instead of running modally
// (the schedule window). Everything else it shares with dialogs.
//
// The view's class also derives from its view base (the command target); the
// shell gives the form view the command route, so that a button without a
// notification handler runs its command along view, document, child frame,
// main frame and application, like the menu item of the same number.
class CFormView : public CWindowModel
{
public:
    explicit CFormView(unsigned nIDTemplate) : CWindowModel(nIDTemplate) {}
    explicit CFormView(const SDialogTemplate& tmpl) : CWindowModel(tmpl) {}

    // Creates the controls; the view's initial update then moves its data in
    // (UpdateData(false)).
    void Create() { CreateControls(); }

    // Where button commands go; without a route they are not handled.
    void SetCommandRoute(std::function<bool(unsigned nID)> fnRoute) { m_fnRoute = std::move(fnRoute); }

    bool OnCommand(unsigned nID) override;

private:
    std::function<bool(unsigned nID)> m_fnRoute;
};
