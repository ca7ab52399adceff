#pragma once
#include "platform/CommandTarget.h"
#include "platform/WindowModel.h"

#include <functional>

// A window from a template that lives inside a frame instead of running modally
// (the schedule window). Everything else it shares with dialogs.
//
// It is a command target of its own (the view's class adds its view base,
// which is none). The shell gives it the command route, so that a button
// without a notification handler runs its command along view, document, child
// frame, main frame and application, like the menu item of the same number.
class CFormView : public CCmdTarget, public CWindowModel
{
public:
    explicit CFormView(unsigned nIDTemplate) : CWindowModel(nIDTemplate) {}
    explicit CFormView(const SDialogTemplate& tmpl) : CWindowModel(tmpl) {}

    // Creates the controls; the view's initial update then moves its data in
    // (UpdateData(false)).
    void Create() { CreateControls(); }

    // Where button commands go; without a route, to this view's own command map.
    void SetCommandRoute(std::function<bool(unsigned nID)> fnRoute) { m_fnRoute = std::move(fnRoute); }

    bool OnCommand(unsigned nID) override;

private:
    std::function<bool(unsigned nID)> m_fnRoute;
};
