// The command-line mode asked to end while it saves: the file stays as it was
// and nothing of the save is left beside it.
#include "app/CommandLine.h"
#include "config/ChildProcess.h"
#include "config/TestDirectory.h"
#include "platform/SafeSave.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

namespace fs = std::filesystem;

namespace
{
const std::string ORIGINAL = "; kept\r\n[CORVANE]\r\nEVENT(TITLE=Old)\r\n";

// The hook is handed nothing but the save step, so the signal number reaches it through this
// variable, which is set before the child starts.
int g_nSignal;

int SignalBeforeTheRename(ESaveStep eStep)
{
    if (eStep == ESaveStep::Replace)
        ::raise(g_nSignal);
    return 0;
}

TEST(CommandLineSignals, ResaveEndedBySignalLeavesTheFileAndNothingElse)
{
    for (int nSignal : {SIGTERM, SIGINT, SIGHUP})
    {
        SCOPED_TRACE(strsignal(nSignal));
        CTestDirectory dir;
        WriteFileBytes(dir / "F.CFG", ORIGINAL);
        g_nSignal = nSignal;
        // The text is returned only if the run outlives the signal. It then shows in the failure
        // message with the status and the errors.
        SChildEnd end = RunChild([&] {
            SetSaveStepHook(&SignalBeforeTheRename);
            std::ostringstream out, err;
            int nStatus = RunCommandLine({"--resave", dir / "F.CFG"}, out, err);
            return "ended with " + std::to_string(nStatus) + ": " + err.str();
        });
        EXPECT_TRUE(end.KilledBy(nSignal)) << end.strText;
        EXPECT_EQ(ReadFileBytes(dir / "F.CFG"), ORIGINAL);
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            names.push_back(entry.path().filename().string());
        // The whole directory is compared, so a leftover temporary file or a backup such as F.001
        // fails the test as surely as a missing F.CFG.
        EXPECT_EQ(names, std::vector<std::string>{"F.CFG"});
    }
}
} // namespace
