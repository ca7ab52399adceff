#include "config/BuiltInTables.h"
#include "config/ReportSink.h"
#include "config/TestDirectory.h"
#include "config/ZelDoc.h"
#include "platform/MessageBox.h"
#include "res/StringIds.h"
#include "support/ScriptedMessageBox.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace
{
const std::string FOLDER = "j\xC3\xB6rg";       // "jörg" as the file system names it
const std::string FOLDER_SHOWN = "j\xF6rg";     // and as a message box reads it
const std::string CONTENT = "[CORVANE]\r\nEVENT(TITLE=A)\r\n";

// A file path with letters beyond ASCII, and what the document does with it
// until a message names the file.
struct SPathCase
{
    const char* pszName;
    unsigned nIDPrompt;
    std::string strFile; // in FOLDER
    // Sets the scene around the open document and saves it, or opens the file.
    std::function<void(CZelDoc& doc, const std::string& strPath)> fnRun;
};

void SaveAgain(CZelDoc& doc, const std::string& strPath)
{
    doc.OnSaveDocument(strPath);
}

const SPathCase s_cases[] = {
    {"the file vanished", IDS_SOURCE_FILE_GONE, "Z\xC3\xBCrich.CFG",
     [](CZelDoc& doc, const std::string& strPath) {
         fs::remove(strPath);
         SaveAgain(doc, strPath);
     }},
    {"another program changed it", IDS_CHANGED_BY_ANOTHER_PROGRAM, "Z\xC3\xBCrich.CFG",
     [](CZelDoc& doc, const std::string& strPath) {
         WriteFileBytes(strPath, CONTENT + "EVENT(TITLE=Theirs)\r\n");
         SaveAgain(doc, strPath);
     }},
    {"every backup name taken", IDS_NO_BACKUP_NAME_FREE, "Z\xC3\xBCrich.CFG",
     [](CZelDoc& doc, const std::string& strPath) {
         const std::string strBase = strPath.substr(0, strPath.size() - 4);
         for (int n = 1; n <= 999; ++n)
         {
             char szExt[8];
             std::snprintf(szExt, sizeof szExt, ".%03d", n);
             WriteFileBytes(strBase + szExt, "");
         }
         SaveAgain(doc, strPath);
     }},
    // The backup's name is longer than the file system allows.
    {"the backup cannot be made", IDS_BACKUP_RENAME_FAILED, "Z\xC3\xBC" + std::string(250, 'N'),
     [](CZelDoc& doc, const std::string& strPath) { SaveAgain(doc, strPath); }},
    {"an unfinished save left a copy", IDS_OLD_VERSION_LEFT, "Z\xC3\xBCrich.CFG",
     [](CZelDoc& doc, const std::string& strPath) {
         WriteFileBytes(fs::path(strPath).parent_path() / ".ncvedit-old-Left01", "an old version");
         doc.OnOpenDocument(strPath);
     }},
};

class PathsInMessages : public testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        LoadBuiltInTables();
        fs::create_directory(m_dir.Path() / FOLDER);
    }

    CTestDirectory m_dir;
};

// The message box reads its text in the program's character set, so the name
// is converted for it; a sink that passes its texts on as bytes (the command
// line prints them) keeps the name's own bytes.
TEST_P(PathsInMessages, NameTheFileAsTheirReaderShowsIt)
{
    const bool bBoxes = GetParam();
    for (const SPathCase& c : s_cases)
    {
        const std::string strPath = m_dir / (FOLDER + "/" + c.strFile);
        WriteFileBytes(strPath, CONTENT);
        CScriptedMessageBox boxes;
        CReportList list;
        CZelDoc doc;
        if (!bBoxes)
            doc.SetReportSink(&list);
        ASSERT_TRUE(doc.OnOpenDocument(strPath)) << c.pszName;
        doc.SetPathName(strPath);
        doc.SetModifiedFlag();
        boxes.Expect(c.nIDPrompt, IDNO);

        c.fnRun(doc, strPath);

        std::string strText;
        if (bBoxes)
        {
            ASSERT_EQ(boxes.m_boxes.size(), 1u) << c.pszName;
            strText = boxes.m_boxes[0].strText;
        }
        else
        {
            ASSERT_EQ(list.m_reports.size() + list.m_questions.size(), 1u) << c.pszName;
            const CReportList::SReport& report = list.m_reports.empty() ? list.m_questions[0] : list.m_reports[0];
            EXPECT_EQ(report.nIDPrompt, c.nIDPrompt) << c.pszName;
            strText = report.strText;
        }
        EXPECT_NE(strText.find(bBoxes ? FOLDER_SHOWN : FOLDER), std::string::npos) << c.pszName << ": " << strText;
        EXPECT_EQ(strText.find(bBoxes ? FOLDER : FOLDER_SHOWN), std::string::npos) << c.pszName << ": " << strText;
        EXPECT_NE(strText.find(bBoxes ? "/Z\xFC" : "/Z\xC3\xBC"), std::string::npos) << c.pszName << ": " << strText;
        fs::remove_all(m_dir.Path() / FOLDER);
        fs::create_directory(m_dir.Path() / FOLDER);
    }
}

INSTANTIATE_TEST_SUITE_P(Sinks, PathsInMessages, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "MessageBoxes" : "Stream";
                         });

// A file with more problems than boxes names itself in the last box as a shell
// would take it back.
TEST(PathsInMessagesLimit, TheLastBoxNamesTheFileInTheBoxesCharacterSet)
{
    CScriptedMessageBox boxes;
    CMessageBoxSink boxSink;
    CReportList list;
    for (CReportSink* pSink : {static_cast<CReportSink*>(&boxSink), static_cast<CReportSink*>(&list)})
    {
        CReportLimit limit(*pSink, 1);
        for (int n = 0; n < 3; ++n)
        {
            boxes.Answer(IDOK);
            limit.Report(IDS_DUPLICATE_ENTRY, "a problem", 1, MB_ICONEXCLAMATION);
        }
        limit.Finish("/home/" + FOLDER + "/Z\xC3\xBCrich.CFG");
    }
    ASSERT_EQ(boxes.m_boxes.size(), 2u);
    EXPECT_NE(boxes.m_boxes[1].strText.find("'/home/" + FOLDER_SHOWN + "/Z\xFCrich.CFG'"), std::string::npos)
        << boxes.m_boxes[1].strText;
    ASSERT_EQ(list.m_reports.size(), 2u);
    EXPECT_NE(list.m_reports[1].strText.find("'/home/" + FOLDER + "/Z\xC3\xBCrich.CFG'"), std::string::npos)
        << list.m_reports[1].strText;
}
} // namespace
