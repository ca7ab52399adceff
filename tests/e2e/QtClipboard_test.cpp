// Copy and Paste through the system clipboard carry the same text as through a
// clipboard in memory, one Unicode character a byte, whatever the system
// clipboard held before and whoever still holds an earlier text of it.
#include "qt/QtClipboard.h"
#include "qt/QtText.h"
#include "schedule/StatusClipboardFixture.h"

#include "config/ReportSink.h"

#include <QClipboard>
#include <QGuiApplication>

#include <cstring>

namespace
{
class QtClipboardTest : public StatusClipboardTest
{
protected:
    QtClipboardTest() { QGuiApplication::clipboard()->clear(); }

    // Copies every event of the window through the clipboard given.
    static void CopyAll(SScheduleWindow& window, CClipboardService& clipboard)
    {
        CClipboardService* pPrevious = SetClipboardService(&clipboard);
        window.Run(ID_EDIT_SELECT_ALL);
        window.Run(ID_EDIT_COPY);
        SetClipboardService(pPrevious);
    }

    // The events and reports of a paste into a new document through the clipboard given.
    static std::vector<std::string> PasteInto(CClipboardService& clipboard)
    {
        SScheduleWindow window;
        CReportList reports;
        window.doc.SetReportSink(&reports);
        CClipboardService* pPrevious = SetClipboardService(&clipboard);
        window.Run(ID_EDIT_PASTE);
        SetClipboardService(pPrevious);
        std::vector<std::string> result = window.Events();
        for (const CReportList::SReport& report : reports.m_reports)
            result.push_back("report " + std::to_string(report.nLine) + ": " + report.strText);
        return result;
    }

    // Unicode by another way: through UTF-8.
    static QString Unicode(const std::string& strAnsi) { return QString::fromStdString(AnsiToUtf8(strAnsi)); }

    CQtClipboard m_system;
};

std::vector<std::vector<std::string>> Documents()
{
    std::string strEveryByte = "TITLE=";
    for (int i = 1; i < 256; ++i)
        strEveryByte += static_cast<char>(i);
    std::vector<std::string> many;
    for (int i = 0; i < 3000; ++i)
        many.push_back("TITLE=Event " + std::to_string(i) + " \x80\x9F\xE9;COMMAND=NQUELLSC SYS:;TIME=1:" +
                       std::to_string(i % 60) + ";");
    return {{"TITLE=One;"},
            {strEveryByte + ";", "TITLE=Undefined \x81\x8D\x8F\x90\x9D;COMMAND=Line\nfeed\rand\r\npair;"},
            many,
            {"TITLE=" + std::string(100000, 'w') + ";"},
            // Texts the clipboard keeps memory for.
            {"TITLE=" + std::string(1100000, 'w') + ";"},
            {"TITLE=" + std::string(1500000, 'x') + ";", "TITLE=" + std::string(200, 'y') + ";"}};
}

TEST_F(QtClipboardTest, CopyPutsTheTextInUnicodeEachTimeAndLeavesEarlierTextsAsTheyWere)
{
    std::vector<QString> kept;
    std::vector<std::string> texts;
    for (const std::vector<std::string>& events : Documents())
    {
        m_window.SetEvents(events);
        CopyAll(m_window, m_clipboard);
        CopyAll(m_window, m_system);
        texts.push_back(m_clipboard.GetString());
        ASSERT_EQ(QGuiApplication::clipboard()->text(), Unicode(texts.back())) << texts.back().substr(0, 40);
        // Held as another part of the program or another program would.
        kept.push_back(QGuiApplication::clipboard()->text());
        // A paste shares the clipboard's text too while it reads it.
        EXPECT_EQ(PasteInto(m_system), PasteInto(m_clipboard));
    }
    // The last text is held above; smaller after larger, larger after
    // smaller, and the same document twice in a row.
    for (std::size_t i : {4, 4, 5, 5, 0, 3, 0, 2, 1})
    {
        m_window.SetEvents(Documents()[i]);
        CopyAll(m_window, m_system);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), Unicode(texts[i])) << i;
        m_clipboard.SetString(texts[i]);
        EXPECT_EQ(PasteInto(m_system), PasteInto(m_clipboard)) << i;
    }
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(kept[i], Unicode(texts[i])) << i;
    EXPECT_TRUE(m_boxes.m_boxes.empty());
}

TEST_F(QtClipboardTest, CopyAfterAnotherProgramsTextReplacesIt)
{
    for (const std::string& strTitle : {std::string("Mine"), std::string(1200000, 'm')})
    {
        m_window.SetEvents({"TITLE=" + strTitle + ";"});
        CopyAll(m_window, m_system);
        QGuiApplication::clipboard()->setText(QStringLiteral("another program's text"));
        CopyAll(m_window, m_system);
        EXPECT_EQ(QGuiApplication::clipboard()->text(),
                  QStringLiteral("[CORVANE]\r\n\r\nEVENT(TITLE=") + QString::fromStdString(strTitle) +
                      QStringLiteral(")\r\n\r\n"));
    }
}

struct SUnicodeCase
{
    const char* pszName;
    QString strText;
};

// The text after the header, in UTF-16 units.
QString Section(std::u16string_view strBody)
{
    return QStringLiteral("[CORVANE]\r\n") +
           QString::fromUtf16(strBody.data(), static_cast<qsizetype>(strBody.size()));
}

TEST_F(QtClipboardTest, PasteReadsWhatItWouldReadOfTheSameTextThroughUtf8)
{
    using namespace std::string_view_literals;
    const SUnicodeCase cases[] = {
        {"lone high surrogate", Section(u"EVENT(TITLE=a\xD83D" "b)\r\n"sv)},
        {"lone low surrogate", Section(u"EVENT(TITLE=\xDE00)\r\n"sv)},
        {"high surrogate at the end", Section(u"EVENT(TITLE=x)\r\nEVENT(TITLE=\xD83D"sv)},
        {"pair outside the plane", Section(u"EVENT(TITLE=\U0001F600;TIME=1:0)\r\n"sv)},
        {"characters Windows-1252 lacks", Section(u"EVENT(TITLE=\u03b1\u4e2d\u0080\uFEFF\uFFFF)\r\n"sv)},
        {"every Windows-1252 character", [] {
             std::string strAll = "[CORVANE]\r\nEVENT(TITLE=";
             for (int i = 1; i < 256; ++i)
                 strAll += static_cast<char>(i);
             return ToQString(strAll + ")\r\n");
         }()},
        {"carriage returns alone", Section(u"EVENT(TITLE=A;\r      TIME=1:0)\rEVENT(TITLE=B)\r"sv)},
        {"no final line end", Section(u"EVENT(TITLE=A)\r\nEVENT(TITLE=B)"sv)},
        {"zero unit", Section(u"EVENT(TITLE=A)\r\nEVENT(TITLE=B\0C)\r\nEVENT(TITLE=D)\r\n"sv)},
        {"entry left open", Section(u"EVENT(TITLE=Open;\r\nEVENT(TITLE=Closed)\r\n"sv)},
        {"long line", Section(u"EVENT(TITLE=") + QString(70000, QChar(0x20AC)) + QStringLiteral(")\r\n")},
        // What the longer text held beyond the shorter one's end must not close its entry.
        {"longer text", Section(u"EVENT(TITLE=cut))))))))\r\n"sv)},
        {"shorter text cut off after it", Section(u"EVENT(TITLE=cut"sv)},
    };
    for (const SUnicodeCase& row : cases)
    {
        QGuiApplication::clipboard()->setText(row.strText);
        const std::string strAnsi = Utf8ToAnsiReplacing(row.strText.toStdString());
        m_clipboard.SetString(strAnsi);
        EXPECT_EQ(PasteInto(m_system), PasteInto(m_clipboard)) << row.pszName;
        EXPECT_FALSE(PasteInto(m_system).empty()) << row.pszName;
    }
    EXPECT_TRUE(m_boxes.m_boxes.empty());
}
} // namespace
