// The one QApplication of the end-to-end tests, made before the first test and
// gone after the last. Tests run offscreen unless told otherwise.
#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace
{
class CQtApplicationEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int s_nArgs = 1;
        static char s_szName[] = "test_e2e";
        static char* s_argv[] = {s_szName, nullptr};
        m_pApp = std::make_unique<QApplication>(s_nArgs, s_argv);
    }
    void TearDown() override { m_pApp.reset(); }

private:
    std::unique_ptr<QApplication> m_pApp;
};

[[maybe_unused]] ::testing::Environment* const g_pQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new CQtApplicationEnvironment);
} // namespace
