/*
 * Runs the command line in-process with --json, parses what it prints and compares it with what
 * the editor's own classes read from the same file. Listings are checked in two ways: by meaning,
 * where the items are joined back into Windows-1252 records and held against a CZelDoc, and by
 * exact bytes, where the text is held against the JSON library's own output or a fixed layout. The
 * later tests cover --check, its exit status and the options --json may go with. Files made for
 * one test live in a CTestDirectory.
 */
#include "app/CommandLine.h"
#include "app/JsonText.h"
#include "config/EntryRecord.h"
#include "config/MonitorRecord.h"
#include "config/ReportSink.h"
#include "config/TestDirectory.h"
#include "config/ZelDoc.h"
#include "platform/Ansi.h"
#include "schedule/EventCodec.h"
#include "schedule/EventDescription.h"
#include "schedule/EventSwitch.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>

using nlohmann::json;

namespace
{
std::vector<std::string> SampleAndFixtures()
{
    std::vector<std::string> files = {NCV_SAMPLES_DIR "/SERVER1.CFG"};
    for (const auto& entry : std::filesystem::directory_iterator(NCV_FIXTURES_DIR))
        files.push_back(entry.path().string());
    // Directory order is unspecified, so the fixtures are sorted to keep the index in each test's
    // name stable. The sample stays first, outside the sorted range.
    std::sort(files.begin() + 1, files.end());
    return files;
}

// The record the items make when joined again, back in Windows-1252.
std::string Joined(const json& items)
{
    std::string strRecord;
    for (const json& item : items)
    {
        std::string strKey, strValue;
        EXPECT_TRUE(Utf8ToAnsi(item["key"].get<std::string>(), strKey));
        EXPECT_TRUE(Utf8ToAnsi(item["value"].get<std::string>(), strValue));
        // Each item ends in a semicolon, the last one too. An empty key means the piece had no
        // key: key A with value 1, then an empty key with value X, give "A=1;X;". A key with an
        // empty value keeps its equals sign, as in "M=;".
        strRecord += strKey.empty() ? strValue + ";" : strKey + "=" + strValue + ";";
    }
    return strRecord;
}

// Turns one string of the listing back into the file's Windows-1252. The value must be a JSON
// string: get throws on null, so callers check members that may be null first.
std::string Ansi(const json& value)
{
    std::string strAnsi;
    EXPECT_TRUE(Utf8ToAnsi(value.get<std::string>(), strAnsi)) << value;
    return strAnsi;
}

std::string JoinedNames(const json& names)
{
    std::string strList;
    for (const json& name : names)
        strList += (strList.empty() ? "" : ",") + Ansi(name);
    return strList;
}

// What the listing says of an event is what the editor reads of it.
void ExpectEventAsRead(const json& event, const std::string& strEvent, std::size_t nPosition)
{
    SCOPED_TRACE(strEvent);
    SEventFields fields = DecodeEvent(strEvent);
    EXPECT_EQ(event["position"], nPosition);
    EXPECT_EQ(Ansi(event["title"]), fields.m_strTitle);
    EXPECT_EQ(event["location"], fields.m_nLocation == LOCATION_USER ? "workstation" : "server");
    // Only a workstation event has a user. For a server event the member is there but null, which
    // differs from an empty user name.
    if (fields.m_nLocation == LOCATION_USER)
        EXPECT_EQ(Ansi(event["user"]), fields.m_strUser);
    else
        EXPECT_TRUE(event["user"].is_null());
    EXPECT_EQ(Ansi(event["command"]), fields.m_strCommand);
    EXPECT_EQ(Ansi(event["timing"]["description"]), DescribeTiming(fields).strText);
    // The event's own TIMEDESC text, listed beside the description worked out from the fields; the
    // two may differ, as when the file says only "Annually".
    EXPECT_EQ(Ansi(event["timedesc"]), GetTrimmedValue(strEvent, "TIMEDESC="));
    EXPECT_EQ(JoinedNames(event["notify"]), fields.m_strNotify);
    EXPECT_EQ(Ansi(event["response"]), fields.m_strResponse);
    EXPECT_EQ(event["on"], !IsEventOff(strEvent));
    // What the editor reads of the event, with the items it carries, makes
    // the same event again.
    std::string strRebuilt = Joined(event["otherItems"]);
    EncodeEvent(strRebuilt, fields, DescribeTiming(fields).strText);
    // The original event goes through the same encoding with the same fields and description,
    // since the raw text may order or write its items differently. What can still differ is what
    // otherItems carried, so an item lost from the listing shows up here.
    std::string strExpected = strEvent;
    EncodeEvent(strExpected, fields, DescribeTiming(fields).strText);
    EXPECT_EQ(strRebuilt, strExpected);
}

// The parameter is the path of one configuration file.
class JsonListing : public testing::TestWithParam<std::string>
{
};

TEST_P(JsonListing, ReadsBackAsTheDocument)
{
    std::ostringstream out, err;
    ASSERT_EQ(RunCommandLine({"--list", "--json", GetParam()}, out, err), 0);
    const json listing = json::parse(out.str());

    // Declared before the document so that it is destroyed after it: the document holds a pointer
    // to this list.
    CReportList reports;
    CZelDoc doc;
    doc.SetReportSink(&reports);
    doc.OnOpenDocument(GetParam());

    EXPECT_EQ(listing["file"], GetParam());
    // Fatal, because the loop indexes both lists by the same number and reading past the end of a
    // const JSON array is undefined.
    ASSERT_EQ(listing["events"].size(), doc.GetEventList().size());
    for (std::size_t i = 0; i < doc.GetEventList().size(); ++i)
    {
        // Positions in the listing count from 1, so the event at index 0 is position 1.
        ExpectEventAsRead(listing["events"][i], doc.GetEventList()[i], i + 1);
    }

    const std::pair<const char*, EMonitor> monitors[] = {{"CONNECTION", MONITOR_CONNECTION},
                                                         {"ALERT", MONITOR_ALERT},
                                                         {"FILEACCESS", MONITOR_FILEACCESS},
                                                         {"MOUNT", MONITOR_MOUNT}};
    for (const auto& [pszName, eMonitor] : monitors)
    {
        EXPECT_EQ(Joined(listing["monitors"][pszName]["items"]), doc.GetMonitor(eMonitor)) << pszName;
        EXPECT_EQ(listing["monitors"][pszName]["on"], IsMonitorOn(doc.GetMonitor(eMonitor))) << pszName;
    }
    EXPECT_EQ(Joined(listing["defaults"]["DEFAULTUSER"]), doc.GetDefaultUser());
    EXPECT_EQ(Joined(listing["defaults"]["DEFAULTGROUP"]), doc.GetDefaultGroup());
    EXPECT_EQ(Joined(listing["defaults"]["GLOBAL"]), doc.GetGlobal());
    std::string strUsers = GetTrimmedValue(doc.GetUsers(), "ID=");
    // The delimiter stays a comma; the call is there to bring the raw list to the form the listed
    // names join to. A list such as "A,,B" is listed as the two names A and B.
    RedelimitList(strUsers, ",", ",");
    EXPECT_EQ(JoinedNames(listing["users"]), strUsers);
    std::string strVolumes = GetTrimmedValue(doc.GetVolumes(), "VOLUMES=");
    RedelimitList(strVolumes, ",", ",");
    EXPECT_EQ(JoinedNames(listing["volumes"]), strVolumes);

    ASSERT_EQ(listing["responseTables"].size(), doc.GetTableList().GetCount());
    for (std::size_t i = 0; i < doc.GetTableList().GetCount(); ++i)
    {
        const CResponseTable& table = *doc.GetTableList().GetAt(i);
        const json& tableJson = listing["responseTables"][i];
        EXPECT_EQ(Ansi(tableJson["name"]), table.m_strName);
        // The sizes must agree before the entries are compared by index, as with the events above.
        ASSERT_EQ(tableJson["entries"].size(), table.m_entries.size());
        for (std::size_t j = 0; j < table.m_entries.size(); ++j)
            EXPECT_EQ(Joined(tableJson["entries"][j]["items"]), table.m_entries[j]);
    }
}

INSTANTIATE_TEST_SUITE_P(SampleAndFixtures, JsonListing, testing::ValuesIn(SampleAndFixtures()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the folder and extension are dropped, and a new fixture
                             // needs a stem that keeps to them. The index tells equal stems apart;
                             // the sample becomes SERVER1_0.
                             std::string strName = std::filesystem::path(info.param).stem().string();
                             return strName + "_" + std::to_string(info.index);
                         });

TEST(JsonListingText, IsUtf8FromTheFilesWindows1252)
{
    std::ostringstream out, err;
    ASSERT_EQ(RunCommandLine({"--list", "--json", NCV_FIXTURES_DIR "/HIGHBYTES.CFG"}, out, err), 0);
    const json listing = json::parse(out.str());
    // The title ends in the five bytes that Windows-1252 leaves undefined, 81, 8D, 8F, 90 and 9D;
    // each must come out as the character of the same number. The euro sign and the quote, by
    // contrast, move to their Unicode places.
    EXPECT_EQ(listing["events"][0]["title"], "Caf\u00e9 \u20ac \u2019scan\u0081\u008d\u008f\u0090\u009d");
    EXPECT_EQ(listing["events"][0]["command"], "NQUELLSC \u00c4\u00d6\u00dc\u00ff:");
    EXPECT_EQ(listing["responseTables"][1]["name"], "T\u00e9");
    EXPECT_EQ(listing["responseTables"][1]["entries"][0]["message"], "\u00abQuoted\u00bb \u2013 dash");
}

// Off is the event's own STATUS=OFF item, as the file's "_" says: not the text
// of another item's value, nor an item whose key ends in STATUS.
TEST(JsonListingSwitch, AnEventIsOffOnlyByItsOwnStatusItem)
{
    CTestDirectory dir;
    WriteFileBytes(dir / "S.CFG", "[CORVANE]\r\n"
                                  "EVENT(TITLE=Run STATUS=OFF now;TIME=1:0)\r\n"
                                  "EVENT(TITLE=Other;XSTATUS=OFF;TIME=1:0)\r\n"
                                  "_EVENT(TITLE=Off;TIME=1:0;STATUS=OFF)\r\n");
    std::ostringstream out, err;
    ASSERT_EQ(RunCommandLine({"--list", "--json", dir / "S.CFG"}, out, err), 0);
    const json listing = json::parse(out.str());
    // The "_EVENT" line counts as well: an event that is off is listed in its place, not left out.
    ASSERT_EQ(listing["events"].size(), 3u);
    EXPECT_EQ(listing["events"][0]["on"], true);
    EXPECT_EQ(listing["events"][1]["on"], true);
    EXPECT_EQ(listing["events"][2]["on"], false);
}

// Control characters are escaped as JSON has them; the file's Windows-1252
// letters are their UTF-8, the bytes it leaves undefined the C1 characters.
TEST(JsonListingText, ControlCharactersAreEscapedExactly)
{
    CTestDirectory dir;
    // The literal is split after \x01 because a hex escape takes every hex digit that follows, and
    // the B would become part of it.
    WriteFileBytes(dir / "C.CFG", "[CORVANE]\r\nEVENT(TITLE=A\x01" "B\x1F\tC \"q\" \\ \x80\x81\xE9;TIME=1:0)\r\n");
    std::ostringstream out, err;
    ASSERT_EQ(RunCommandLine({"--list", "--json", dir / "C.CFG"}, out, err), 0);
    EXPECT_NE(out.str().find("\"title\":\"A\\u0001B\\u001f\\tC \\\"q\\\" \\\\ \xE2\x82\xAC\xC2\x81\xC3\xA9\","),
              std::string::npos)
        << out.str();
}

// The listing writes the text of its events itself: each byte of a file's text
// as the library writes that text made UTF-8.
TEST(JsonListingText, ATextIsWrittenAsTheLibraryWritesItForEveryByte)
{
    std::vector<std::string> texts = {"", "plain", "\"\\\"\\", std::string(300, '\\') + std::string(300, '"')};
    // Each byte stands once between letters and twice at the end, so it is met alone, next to its
    // like and as the last byte. The counter is an int because a char could never reach 256.
    for (int n = 0; n < 256; ++n)
        texts.push_back("a" + std::string(1, static_cast<char>(n)) + "z" + std::string(2, static_cast<char>(n)));
    std::string strAll;
    for (int n = 255; n >= 0; --n)
        strAll += static_cast<char>(n);
    texts.push_back(strAll);
    for (const std::string& strText : texts)
    {
        // Starts with a letter to show that AppendAnsiJson adds to the string and keeps what is
        // already there.
        std::string strWritten = "x";
        AppendAnsiJson(strWritten, strText);
        // Indent -1 gives the compact form on one line, and false leaves UTF-8 letters as they are
        // instead of escaping them.
        EXPECT_EQ(strWritten, "x" + AnsiJson(strText).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace))
            << testing::PrintToString(strText);
    }
}

// What the events hold, however odd, comes out as the library writes the same
// values on one line and says what the editor reads of them.
TEST(JsonListingText, EachEventIsWrittenAsTheLibraryWritesIt)
{
    std::string strControls;
    // Line feed and carriage return are left out because they would end the event's line in the
    // file.
    for (char c = 1; c < 0x20; ++c)
        if (c != '\n' && c != '\r')
            strControls += c;
    std::string strHigh;
    for (int n = 0x80; n < 0x100; ++n)
        strHigh += static_cast<char>(n);
    // The first text of each pair labels failures and also picks the extra checks in the loop
    // below by how it starts. Rename "keys twice" or "yearly" here alone and those checks are
    // silently skipped.
    const std::pair<const char*, std::string> events[] = {
        {"quotes and backslashes", "TITLE=\"q\" \\ \\\\\"\";COMMAND=C:\\\\SYS\\\";TIME=1:0"},
        {"control characters", "TITLE=" + strControls + ";COMMAND=\x7f\x01;NOTIFY=\x02,\x03;TIME=1:0"},
        {"Windows-1252 and its undefined bytes", "TITLE=" + strHigh + ";USER=" + strHigh + ";RESPONSE=\xe9"},
        {"= and empty pieces", "TITLE=a=b=;;COMMAND==;X==;;=;NOTIFY=,A,,B,;TIME=1:0;;"},
        {"empty values", "TITLE=;USER=;COMMAND=;NOTIFY=;RESPONSE=;TIMEDESC=;DATE="},
        {"a long value", "TITLE=" + std::string(100000, 'L') + ";COMMAND=" + std::string(70000, '\\')},
        {"yearly on a day the month lacks", "TITLE=Y;DATE=4/31;TIME=23:59;TIMEDESC= Annually ;STATUS=OFF"},
        {"monthly", "TITLE=M;DATE=31;TIME=0:0"},
        {"weekly", "TITLE=W;DAY=7;TIME=12:5;USER=U"},
        {"hourly", "TITLE=H;TIME=59"},
        {"custom, out of range", "TITLE=C;PERIOD=99999999999:99999999999"},
        {"custom, negative", "TITLE=C;PERIOD=-5"},
        {"keys twice, the second carried", "TITLE=1;TITLE=2;TIME=1:0;TIME=2:0;TIMEDESC=a;TIMEDESC=b;USER=A;USER=B"},
        {"items without keys and keys in values", "TITLE=USER=X;<EMPTY>;STATUS=OFFLINE;XSTATUS=OFF;lower=case"},
        {"no items the editor reads", "GUARDMODE=WAITIFPENDING;NOTIFYU=SUPERVISOR"},
    };
    CTestDirectory dir;
    std::string strFile = "[CORVANE]\r\n";
    for (const auto& [pszName, strEvent] : events)
        strFile += "EVENT(" + strEvent + ")\r\n";
    WriteFileBytes(dir / "ODD.CFG", strFile);
    std::ostringstream out, err;
    ASSERT_EQ(RunCommandLine({"--list", "--json", dir / "ODD.CFG"}, out, err), 0);
    CReportList reports;
    CZelDoc doc;
    doc.SetReportSink(&reports);
    doc.OnOpenDocument(dir / "ODD.CFG");
    // The loop below pairs this table, the document's events and the listed lines by index, so not
    // one event may be dropped on reading.
    ASSERT_EQ(doc.GetEventList().size(), std::size(events));

    std::istringstream lines(out.str());
    std::string strLine;
    std::size_t nEvent = 0;
    while (std::getline(lines, strLine))
    {
        // An event is known by the start of its line. This relies on each event being written on
        // one line with position as its first member.
        if (!strLine.starts_with("{\"position\":"))
            continue;
        ASSERT_LT(nEvent, std::size(events));
        // From here nEvent is the event's position, counted from 1, and nEvent - 1 its index: for
        // the first event, 1 and 0.
        SCOPED_TRACE(events[nEvent++].first);
        // The comma separates array elements and is no part of the event; the last event has none.
        if (strLine.ends_with(','))
            strLine.pop_back();
        // The ordered type keeps the members as they were written. The plain json type sorts its
        // keys, and its dump would not match the line.
        const auto event = nlohmann::ordered_json::parse(strLine);
        EXPECT_EQ(strLine, event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
        ExpectEventAsRead(json::parse(strLine), doc.GetEventList()[nEvent - 1], nEvent);
        const std::string_view strName = events[nEvent - 1].first;
        if (strName.starts_with("keys twice"))
        {
            // The first of two equal keys is the one the editor reads; the second is carried
            // along. TITLE=1 becomes the title and TITLE=2 stays in otherItems, in file order.
            EXPECT_EQ(event["otherItems"], nlohmann::ordered_json::parse(R"([{"key":"TITLE","value":"2"},
                {"key":"TIME","value":"2:0"},{"key":"TIMEDESC","value":"b"},{"key":"USER","value":"B"}])"));
        }
        if (strName.starts_with("yearly"))
        {
            // DATE=4/31 asks for a day April lacks and is read as day 30, in the number as in the
            // description. Comparing the dumped text also fixes the order of the members.
            EXPECT_EQ(event["timing"].dump(), R"({"kind":"yearly","month":4,"day":30,"hour":23,"minute":59,)"
                                              R"("description":"Annually on 30th Apr at 23:59."})");
        }
    }
    // If the start of the event lines ever changed, the loop would skip them all and check
    // nothing; this count would catch it.
    EXPECT_EQ(nEvent, std::size(events));
}

// The layout of the whole document, line by line, is part of what scripts see.
TEST(JsonListingText, TheDocumentIsLaidOutAsBefore)
{
    CTestDirectory dir;
    // Chosen to show what the listing fills in or rearranges. Monitors without a STATUS item are
    // listed with STATUS=ON, the empty name in "A,,B" disappears, and the table INTERNAL comes
    // first though the file does not name it. The actions of HOLD+CONSOLE are listed as CONSOLE,
    // HOLD, while the entry's items keep the text as written.
    WriteFileBytes(dir / "S.CFG", "[CORVANE]\r\n"
                                  "CONNECTION(STATUS=ON)\r\n_ALERT(A=1)\r\nFILEACCESS(F=1;STATUS=OFF)\r\nMOUNT(M=)\r\n"
                                  "DEFAULTUSER(U=1)\r\nGLOBAL(G=2;H=3)\r\nUSERLIST(ID=A,,B)\r\nVOLUMELIST(VOLUMES=SYS)\r\n"
                                  "RESPONSE(ID=T)\r\nRESPONSE(ID=T;R=1;M=m;A=HOLD+CONSOLE)\r\nRESPONSE(ID=T;R=2;M=n;A=)\r\n"
                                  "RESPONSE(ID=E)\r\n"
                                  "EVENT(TITLE=A;TIME=1:0)\r\n"
                                  "_EVENT(USER=BOB;TITLE=B;DAY=3;TIME=2:5;STATUS=OFF;X=1)\r\n");
    WriteFileBytes(dir / "NONE.CFG", "[CORVANE]\r\nRESPONSE(ID=INTERNAL)\r\n");
    // Each listing has its own stream, since the first is compared whole and the second would be
    // appended to it.
    std::ostringstream out, none, err;
    ASSERT_EQ(RunCommandLine({"--list", "--json", dir / "S.CFG"}, out, err), 0);
    ASSERT_EQ(RunCommandLine({"--list", "--json", dir / "NONE.CFG"}, none, err), 0);
    EXPECT_EQ(out.str(),
              "{\"file\":\"" + dir / "S.CFG" + "\",\n"
              "\"events\":[\n"
              R"({"position":1,"title":"A","location":"server","user":null,"command":"","timing":{"kind":"daily","hour":1,"minute":0,"description":"Daily at 01:00."},"timedesc":"","notify":[],"response":"","on":true,"otherItems":[]},)" "\n"
              R"({"position":2,"title":"B","location":"workstation","user":"BOB","command":"","timing":{"kind":"weekly","weekday":3,"hour":2,"minute":5,"description":"Weekly on Wed at 02:05."},"timedesc":"","notify":[],"response":"","on":false,"otherItems":[{"key":"STATUS","value":"OFF"},{"key":"X","value":"1"}]})" "\n"
              "],\n"
              R"("monitors":{"CONNECTION":{"on":true,"items":[{"key":"STATUS","value":"ON"}]},"ALERT":{"on":true,"items":[{"key":"A","value":"1"},{"key":"STATUS","value":"ON"}]},"FILEACCESS":{"on":false,"items":[{"key":"F","value":"1"},{"key":"STATUS","value":"OFF"}]},"MOUNT":{"on":true,"items":[{"key":"M","value":""},{"key":"STATUS","value":"ON"}]}},)" "\n"
              R"("defaults":{"DEFAULTUSER":[{"key":"U","value":"1"}],"DEFAULTGROUP":[],"GLOBAL":[{"key":"G","value":"2"},{"key":"H","value":"3"}]},)" "\n"
              R"("users":["A","B"],)" "\n"
              R"("volumes":["SYS"],)" "\n"
              "\"responseTables\":[\n"
              R"({"name":"INTERNAL","entries":[]},)" "\n"
              R"({"name":"T","entries":[)" "\n"
              R"({"result":1,"message":"m","actions":["CONSOLE","HOLD"],"items":[{"key":"ID","value":"T"},{"key":"R","value":"1"},{"key":"M","value":"m"},{"key":"A","value":"HOLD+CONSOLE"}]},)" "\n"
              R"({"result":2,"message":"n","actions":[],"items":[{"key":"ID","value":"T"},{"key":"R","value":"2"},{"key":"M","value":"n"},{"key":"A","value":""}]})" "\n"
              "]},\n"
              R"({"name":"E","entries":[]})" "\n"
              "]}\n");
    // Without events the brackets stay together on one line, unlike the spread-out form above.
    EXPECT_NE(none.str().find("\n\"events\":[],\n\"monitors\":"), std::string::npos) << none.str();
}

TEST(JsonCheck, NamesEachFileWithItsProblemsOrWhyItCannotBeRead)
{
    CTestDirectory dir;
    WriteFileBytes(dir / "BAD.CFG", "[CORVANE]\r\nRESPONSE(ID=T)\r\nRESPONSE(ID=T;R=1;M=a)\r\nRESPONSE(ID=T;R=1;M=\xe9)\r\n");
    std::ostringstream out, err;
    // Status 2 for the unreadable file wins over the 1 that problems alone give.
    EXPECT_EQ(RunCommandLine({"--check", "--json", dir / "BAD.CFG", dir / "MISSING.CFG"}, out, err), 2);
    // The reason a file cannot be read goes into its JSON object, so a script finds it there and
    // the error stream stays empty.
    EXPECT_EQ(err.str(), "");
    const json checked = json::parse(out.str());
    // Compared as parsed values, so spacing and the order of members do not matter here.
    EXPECT_EQ(checked, json::parse(R"([
        {"file": ")" + dir / "BAD.CFG" + R"(", "readable": true, "problems": [
            {"message": 29, "line": 4,
             "text": "Duplicate Response Table Entry!\n\nAn entry with result \"R=1\" already exists in table T.  The duplicate entry will be ignored."}]},
        {"file": ")" + dir / "MISSING.CFG" + R"(", "readable": false, "error": "No such file or directory", "problems": []}
    ])"));
}

// A file name is the system's bytes: what is not UTF-8 in it is written as
// U+FFFD, so that the output stays JSON, by --check and --list alike.
TEST(JsonCheck, AFileNameThatIsNotUtf8IsWrittenWithReplacementCharacters)
{
    CTestDirectory dir;
    const std::string strPath = dir / "BAD\xFF\xFENAME.CFG";
    WriteFileBytes(strPath, "[CORVANE]\r\n");
    // Each of the two bad bytes becomes its own U+FFFD, which is EF BF BD in UTF-8; they are not
    // merged into one.
    const std::string strShown = dir / "BAD\xEF\xBF\xBD\xEF\xBF\xBDNAME.CFG";
    std::ostringstream checked, listed, err;
    EXPECT_EQ(RunCommandLine({"--check", "--json", strPath}, checked, err), 0);
    // A check prints an array with one object for each file, even for a single file, whereas a
    // listing is one object.
    EXPECT_EQ(json::parse(checked.str())[0]["file"], strShown);
    EXPECT_EQ(RunCommandLine({"--list", "--json", strPath}, listed, err), 0);
    EXPECT_EQ(json::parse(listed.str())["file"], strShown);
}

TEST(JsonCheck, KeepsTheExitStatusOfCheck)
{
    std::ostringstream out, err;
    EXPECT_EQ(RunCommandLine({"--check", "--json", NCV_SAMPLES_DIR "/SERVER1.CFG"}, out, err), 0);
    // Parsed before the next run, which appends a second document to the same stream; together the
    // two would not parse.
    EXPECT_EQ(json::parse(out.str())[0]["problems"], json::array());
    EXPECT_EQ(RunCommandLine({"--check", "--json", NCV_FIXTURES_DIR "/PROBLEMS.CFG"}, out, err), 1);
}

TEST(JsonOption, GoesOnlyWithListOrCheck)
{
    std::ostringstream out, err;
    EXPECT_EQ(RunCommandLine({"--resave", "--json", "A.CFG"}, out, err), 2);
    // Only the first line is compared, so what may follow the message can change freely.
    EXPECT_EQ(err.str().substr(0, err.str().find('\n')), "ncvedit: --json goes with --list or --check");
}
} // namespace
