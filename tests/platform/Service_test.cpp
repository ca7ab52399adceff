/*
 * Checks how services are installed, found and put back. The installed service is shared by the
 * whole process for each interface, so the tests rely on starting with no probe installed and
 * leave it that way.
 */
#include "platform/Clipboard.h"
#include "platform/Help.h"
#include "platform/Service.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <type_traits>

namespace
{
// A service interface that nothing else installs, so its slot is empty at the start of each test.
class CProbe
{
public:
    using ServiceInterface = CProbe;
    virtual ~CProbe() = default;
};

class CProbeA : public CProbe
{
};

TEST(Service, NothingInstalledGivesTheFallback)
{
    EXPECT_EQ(GetService<CProbe>(), nullptr);
    // Installing null hides any service already there until the scope ends.
    CScopedService<CClipboardService> none(nullptr);
    ASSERT_NE(GetClipboardService(), nullptr); // the empty clipboard
    EXPECT_FALSE(GetClipboardService()->HasText());
    CScopedService<CHelpService> noHelp(nullptr);
    EXPECT_THROW(GetHelpService(), std::logic_error);
}

TEST(Service, ScopesNestAndEachBringsBackTheOneBefore)
{
    CProbeA outer, inner;
    {
        CScopedService outerInstalled(&outer);
        // The interface is deduced through ServiceInterface. Were it CProbeA, the service would be
        // filed under a type that GetService<CProbe>() does not look up.
        static_assert(std::is_same_v<decltype(outerInstalled), CScopedService<CProbe>>,
                      "a service class installs under its interface");
        EXPECT_EQ(GetService<CProbe>(), &outer);
        {
            CScopedService innerInstalled(&inner);
            EXPECT_EQ(GetService<CProbe>(), &inner);
        }
        EXPECT_EQ(GetService<CProbe>(), &outer);
    }
    EXPECT_EQ(GetService<CProbe>(), nullptr);
}

TEST(Service, AnExceptionLeavingTheScopeStillBringsBackThePreviousOne)
{
    CProbeA outer, inner;
    CScopedService outerInstalled(&outer);
    try
    {
        CScopedService innerInstalled(&inner);
        throw std::runtime_error("the run failed half-way");
    }
    catch (const std::runtime_error&)
    {
    }
    EXPECT_EQ(GetService<CProbe>(), &outer);
}

TEST(Service, InstallReturnsWhatItReplaces)
{
    CProbeA one, two;
    EXPECT_EQ(InstallService<CProbe>(&one), nullptr);
    EXPECT_EQ(InstallService<CProbe>(&two), &one);
    // Installing null last also empties the slot for later tests.
    EXPECT_EQ(InstallService<CProbe>(nullptr), &two);
}
} // namespace
