#pragma once
#include "platform/CommandTarget.h"

#include <initializer_list>
#include <span>

// Command routing along a chain of targets, the first asked first: for a
// document window, the active view, its document, the child frame, the main
// frame and the application. Null entries (no active view, no document) are skipped.

// Runs the command on the first target that handles it; false when none does.
bool RouteCommand(std::span<CCmdTarget* const> chain, unsigned nID);
bool RouteCommand(std::initializer_list<CCmdTarget*> chain, unsigned nID);

// Fills cmdUI: the first target with an update handler for the command decides;
// where that handler (or no handler) sets no enable state, the command is enabled
// when some target has a command handler for it, and disabled when nobody handles it.
void RouteUpdate(std::span<CCmdTarget* const> chain, CCmdUI& cmdUI);
void RouteUpdate(std::initializer_list<CCmdTarget*> chain, CCmdUI& cmdUI);
