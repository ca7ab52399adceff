#pragma once
#include <string>
#include <string_view>

// Switching a scheduled event off and on: an event is off when it holds the
// item "STATUS=OFF", which is also what makes the file writer put "_" before EVENT.

bool IsEventOff(std::string_view strEvent);

// Off: every STATUS= item goes and "STATUS=OFF;" is appended, as a changed item
// is. On: every STATUS= item goes, so the event runs as one that never had one.
void SetEventSwitch(std::string& strEvent, bool bOn);
