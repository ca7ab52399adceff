// libFuzzer harness for the JSON listing. The input is the whole file. Checks,
// for every input:
// - --list --json succeeds and its output is one JSON document;
// - each event's line is what the library writes for the same values;
// - the events are the document's, in order, with what the editor reads of
//   their title, user, command and stored timing description.
#include "FuzzCheck.h"
#include "ScratchFolder.h"

#include "app/CommandLine.h"
#include "config/BuiltInTables.h"
#include "config/EntryRecord.h"
#include "config/ReportSink.h"
#include "config/ZelDoc.h"
#include "platform/Ansi.h"
#include "schedule/EventCodec.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

namespace
{
using json = nlohmann::ordered_json;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    static bool s_bReady = (LoadBuiltInTables(), true);
    (void)s_bReady;
    static CScratchFolder s_scratch;
    const std::string strPath = s_scratch / "IN.CFG";
    WriteBytes(strPath, std::string_view(reinterpret_cast<const char*>(pData), nSize));

    std::ostringstream out, err;
    Check(RunCommandLine({"--list", "--json", strPath}, out, err) == 0, "the listing succeeds");
    const std::string strOut = out.str();
    Check(json::accept(strOut), "the listing is one JSON document");

    CReportList reports;
    CZelDoc doc;
    doc.SetReportSink(&reports);
    doc.OnOpenDocument(strPath);

    std::istringstream lines(strOut);
    std::string strLine;
    std::size_t nEvent = 0;
    while (std::getline(lines, strLine))
    {
        if (!strLine.starts_with("{\"position\":"))
            continue;
        Check(nEvent < doc.GetEventList().size(), "no more events than the document's");
        if (strLine.ends_with(','))
            strLine.pop_back();
        const json event = json::parse(strLine);
        CheckEqual(event.dump(-1, ' ', false, json::error_handler_t::replace), strLine,
                   "an event's line is the library's");
        const std::string& strEvent = doc.GetEventList()[nEvent++];
        const SEventFields fields = DecodeEvent(strEvent);
        Check(event["position"] == nEvent, "the events in order");
        CheckEqual(AnsiToUtf8(fields.m_strTitle), event["title"].get<std::string>(), "the title");
        CheckEqual(AnsiToUtf8(fields.m_strCommand), event["command"].get<std::string>(), "the command");
        CheckEqual(fields.m_nLocation == LOCATION_USER ? json(AnsiToUtf8(fields.m_strUser)).dump() : "null",
                   event["user"].dump(), "the user");
        CheckEqual(AnsiToUtf8(GetTrimmedValue(strEvent, "TIMEDESC=")), event["timedesc"].get<std::string>(),
                   "the stored timing description");
    }
    Check(nEvent == doc.GetEventList().size(), "every event of the document");
    return 0;
}
