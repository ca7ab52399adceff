// Every #include under src/ keeps the layering: a folder uses only the folders
// below it, and only the adapter and the window start see Qt.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// The files directly in src/: the program's start, where the editor and Qt meet.
constexpr const char* START = "(start)";

// Which folders each folder may include, besides itself.
const std::map<std::string, std::set<std::string>> ALLOWED = {
    {"res", {}},
    {"platform", {"res"}},
    {"fields", {"platform", "res"}},
    {"config", {"platform", "res"}},
    {"scanners", {"config", "fields", "platform", "res"}},
    {"responses", {"config", "fields", "platform", "res"}},
    {"monitors", {"scanners", "responses", "config", "fields", "platform", "res"}},
    {"schedule", {"monitors", "scanners", "responses", "config", "fields", "platform", "res"}},
    {"app", {"schedule", "monitors", "scanners", "responses", "config", "fields", "platform", "res"}},
    {"qt", {"platform", "res"}},
    {START, {"app", "qt", "schedule", "monitors", "scanners", "responses", "config", "fields", "platform", "res"}},
};

// Where Qt may be included: the adapter and the window start.
bool MaySeeQt(const std::string& strFolder, const std::string& strFile)
{
    // The prefix test with rfind at position 0 accepts both EditorWindow.h and EditorWindow.cpp.
    // strFile is the bare file name, so the two name tests look at no folder.
    return strFolder == "qt" || strFile == "main.cpp" || strFile.rfind("EditorWindow.", 0) == 0;
}

// Goes by the shape of the name alone, with no list of Qt headers. CheckInclude asks it only about
// includes in angle brackets.
bool IsQtHeader(const std::string& strHeader)
{
    // The size test comes first because the second character is read here. It must be a letter:
    // "QString" passes with 'Q' and 'S'. The cast is needed because isalpha is undefined for a
    // negative char.
    if (strHeader.size() > 1 && strHeader[0] == 'Q' && std::isalpha(static_cast<unsigned char>(strHeader[1])))
        return true; // <QWidget>, <QtCore/qglobal.h>
    // Lower-case Qt headers such as qstring.h must start with q, end in .h and hold no slash, so
    // sys/stat.h is no match. The qpa/ folder is named separately because its headers do hold a
    // slash.
    return strHeader.rfind("qpa/", 0) == 0 ||
           (strHeader[0] == 'q' && strHeader.ends_with(".h") && strHeader.find('/') == std::string::npos);
}

// The folder a header of the project belongs to, or "" for a system header.
std::string FolderOf(const std::string& strHeader, bool bQuoted, const std::string& strFrom)
{
    // Only the first part of the path counts, and only if it is a key of ALLOWED.
    // "platform/Document.h" gives "platform"; "sys/stat.h" gives "sys", which is no key, so in
    // angle brackets it ends as "".
    const std::size_t nSlash = strHeader.find('/');
    if (nSlash != std::string::npos && ALLOWED.count(strHeader.substr(0, nSlash)))
        return strHeader.substr(0, nSlash);
    // "Name.h" without a folder is the including file's neighbour.
    return bQuoted ? strFrom : std::string();
}

// What is wrong with one include of a file in strFolder (START for src/ itself)
// named strFile; empty when it keeps the layering.
std::string CheckInclude(const std::string& strFolder, const std::string& strFile,
                         const std::string& strHeader, bool bQuoted)
{
    // Qt headers are settled here and never reach the folder table, which has no row for Qt
    // itself.
    if (!bQuoted && IsQtHeader(strHeader))
        return MaySeeQt(strFolder, strFile) ? std::string() : "a Qt header outside the adapter";
    const std::string strTo = FolderOf(strHeader, bQuoted, strFolder);
    // An empty name is a system header, open to every folder. A folder may also use itself, which
    // is why no row of ALLOWED lists its own key.
    if (strTo.empty() || strTo == strFolder)
        return {};
    // A new folder under src/ needs its own row in ALLOWED as soon as one of its files includes
    // from a listed folder. System headers and neighbours have already returned above.
    auto it = ALLOWED.find(strFolder);
    if (it == ALLOWED.end())
        return "a folder the layering does not know";
    // The lookup is direct and follows no chain: scanners may use res because their row lists it,
    // not because config may. A row therefore has to name every lower folder it needs.
    if (!it->second.count(strTo))
        return strFolder + " may not use " + strTo;
    return {};
}

// One include as CheckInclude receives it, with the verdict expected for it.
struct SIncludeCase
{
    const char* pszName;
    const char* pszFolder;
    const char* pszFile;
    const char* pszHeader;
    bool bQuoted;
    bool bAllowed;
};

// A row with bAllowed false must break exactly one rule to be useful. PlatformOnConfig, for
// example, fails because the set of platform holds res alone.
const SIncludeCase INCLUDE_CASES[] = {
    {"ConfigOnPlatform", "config", "ZelDoc.cpp", "platform/Document.h", true, true},
    {"PlatformOnConfig", "platform", "Document.cpp", "config/ZelDoc.h", true, false},
    {"MonitorsOnSchedule", "monitors", "ConnectionRecord.cpp", "schedule/EventCodec.h", true, false},
    {"ScannersOnMonitors", "scanners", "DosScanDlg.cpp", "monitors/MonitorItems.h", true, false},
    {"ResponsesOnScanners", "responses", "ResponsesDlg.cpp", "scanners/DosScanDlg.h", true, false},
    {"ScheduleOnResponses", "schedule", "Status.cpp", "responses/ResponsesDlg.h", true, true},
    {"AppOnSchedule", "app", "ZelApp.cpp", "schedule/Status.h", true, true},
    {"QtOnRes", "qt", "MainWindow.cpp", "res/Menus.h", true, true},
    {"QtOnConfig", "qt", "MainWindow.cpp", "config/ZelDoc.h", true, false},
    {"QtHeaderInQt", "qt", "MainWindow.cpp", "QMainWindow", false, true},
    {"QtHeaderInTheWindowStart", START, "EditorWindow.cpp", "QApplication", false, true},
    {"QtHeaderInConfig", "config", "ZelDoc.cpp", "QString", false, false},
    {"QtModuleHeaderInPlatform", "platform", "Control.cpp", "QtCore/qglobal.h", false, false},
    {"QtLowerCaseHeaderInApp", "app", "ZelApp.cpp", "qstring.h", false, false},
    {"StandardHeaderAnywhere", "config", "ZelDoc.cpp", "string", false, true},
    {"SystemHeaderAnywhere", "platform", "SafeSave.cpp", "sys/stat.h", false, true},
    {"NeighbourWithoutFolder", "res", "StringTable.cpp", "StringTableData.h", true, true},
    {"MonitorsOnFields", "monitors", "MonitorDlg.cpp", "fields/FieldDialog.h", true, true},
    {"FieldsOnConfig", "fields", "PickListField.cpp", "config/ZelDoc.h", true, false},
};

// Tests the checker on fixed pairs. Without it, a checker that returned an empty string for
// everything would let the scan of the real sources pass.
TEST(Includes, CheckerTellsAllowedFromForbiddenPairs)
{
    // Only whether a problem is reported is compared, so the wording of the messages can change
    // freely.
    for (const SIncludeCase& c : INCLUDE_CASES)
        EXPECT_EQ(CheckInclude(c.pszFolder, c.pszFile, c.pszHeader, c.bQuoted).empty(), c.bAllowed)
            << c.pszName;
}

TEST(Includes, EveryIncludeUnderSrcKeepsTheLayering)
{
    // Must name the src folder itself, because the layer of a file is the first part of its path
    // relative to this root.
    const fs::path root = NCV_SOURCE_DIR;
    // Stops the test here on a wrong root, before the directory iterator would throw on a path
    // that does not exist.
    ASSERT_TRUE(fs::is_directory(root / "config")) << root;
    // Group 1 is the opening quote or bracket, group 2 the header name. The anchor allows only
    // blanks before the #, so an include behind // is not matched.
    const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<std::string> problems;
    std::size_t nIncludes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root))
    {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp"))
            continue;
        const fs::path relative = path.lexically_relative(root);
        // Counts path parts: config/ZelDoc.cpp has two and belongs to config, while main.cpp has
        // one and belongs to START. A file nested deeper still counts for its topmost folder.
        const std::string strFolder =
            std::distance(relative.begin(), relative.end()) > 1 ? relative.begin()->string() : std::string(START);
        std::ifstream file(path);
        std::string strLine;
        // The counter advances in the loop head, so lines skipped by continue are counted too and
        // the reported number fits the file.
        for (int nLine = 1; std::getline(file, strLine); ++nLine)
        {
            std::smatch match;
            if (!std::regex_search(strLine, match, include))
                continue;
            ++nIncludes;
            std::string strProblem =
                CheckInclude(strFolder, path.filename().string(), match[2].str(), match[1].str() == "\"");
            // Problems are gathered rather than failed one at a time, so a single run reports all
            // of them.
            if (!strProblem.empty())
                problems.push_back("src/" + relative.string() + ":" + std::to_string(nLine) + ": #include " +
                                   match[1].str() + match[2].str() + (match[1].str() == "\"" ? "\"" : ">") +
                                   ": " + strProblem);
        }
    }
    // An empty problem list proves nothing if no include was matched, so a scan that finds too few
    // fails by itself.
    EXPECT_GT(nIncludes, 100u) << "the sources were not found";
    std::string strAll;
    for (const std::string& strProblem : problems)
        strAll += strProblem + "\n";
    EXPECT_TRUE(problems.empty()) << strAll;
}
} // namespace
