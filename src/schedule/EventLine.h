#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class CZelDoc;

// The schedule list's line for an event, numbered nNumber (from 1): "<w>" and a
// tab for a workstation event (else a tab), the number mod 1000 as "001 - ",
// then the title and the timing description, each followed by a tab. A tab
// inside the title is shown as a space, so that the description keeps its
// column; the record keeps it. The description is shown as stored.
std::string BuildEventLine(const std::string& strEvent, std::size_t nNumber);
// The same line appended to strLine.
void AppendEventLine(std::string& strLine, std::string_view strEvent, std::size_t nNumber);

// The state of the four monitors in the window's order, as the button captions
// without their '&': "Connections: On", "Alerts: Off", "File Access: Off",
// "Volumes: On".
std::vector<std::string> BuildMonitorLines(const CZelDoc& doc);
