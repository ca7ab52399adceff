#include "app/CommandLine.h"
#include "config/TestDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>

namespace
{
// A message that names a file gives its name in the JSON's UTF-8 as the
// "file" member does, not the name's bytes read as Windows-1252.
TEST(JsonCheckPaths, AProblemNamingAFileReadsAsTheFileMember)
{
    CTestDirectory dir;
    std::filesystem::create_directory(dir / "j\xC3\xB6rg");
    const std::string strPath = dir / "j\xC3\xB6rg/Z\xC3\xBCrich.CFG";
    WriteFileBytes(strPath, "[CORVANE]\r\n");
    WriteFileBytes(dir / "j\xC3\xB6rg/.ncvedit-old-Left01", "an old version");
    std::ostringstream out, err;
    EXPECT_EQ(RunCommandLine({"--check", "--json", strPath}, out, err), 1);
    const nlohmann::json checked = nlohmann::json::parse(out.str());
    ASSERT_EQ(checked[0]["problems"].size(), 1u);
    const std::string strText = checked[0]["problems"][0]["text"];
    EXPECT_EQ(checked[0]["file"], strPath);
    EXPECT_EQ(strText.rfind(dir / "j\xC3\xB6rg/.ncvedit-old-Left01 was left", 0), 0u) << strText;
    EXPECT_NE(strText.find("the folder of " + strPath + "."), std::string::npos) << strText;
}
} // namespace
