#pragma once
#include "platform/Service.h"

// Where help goes: the help viewer window in the program, a recorder in tests.
// Contexts: HID_BASE_RESOURCE plus a template number for a window or dialog,
// HID_BASE_PROMPT plus a string number for a message box (MessageBox.h).
class CHelpService
{
public:
    using ServiceInterface = CHelpService;
    virtual ~CHelpService() = default;
    // Shows the topic of a context; the index when the help file has no such topic.
    virtual void ShowContext(unsigned nContext) = 0;
    virtual void ShowIndex() = 0;
    // How to use help.
    virtual void ShowHelpOnHelp() = 0;
};

// Help asked for while no service is installed throws std::logic_error.
template <>
struct SServiceFallback<CHelpService>
{
    [[noreturn]] static CHelpService* Get();
};

// The service that help requests go to (nullptr: none); Set returns the one it
// replaces. Get never returns nullptr.
inline CHelpService* SetHelpService(CHelpService* pService) { return InstallService(pService); }
inline CHelpService* GetHelpService() { return GetService<CHelpService>(); }
