/*
 * Checks the comma lists of users and volumes: reading them from a record, writing them as a
 * record, adding a user name and splitting a list into names. Reading and writing are inverse, so
 * a list survives the way through a record unchanged.
 */
#include "schedule/EventLists.h"

#include <gtest/gtest.h>

namespace
{
TEST(EventLists, ReadTheValuesBehindTheirKeys)
{
    EXPECT_EQ(UserListFromRecord("ID=GUEST,SUPERVISOR;"), "GUEST,SUPERVISOR");
    EXPECT_EQ(VolumeListFromRecord("VOLUMES=SYS:,VOL1:,VOL2:,VOL3:,VOL4:;"), "SYS:,VOL1:,VOL2:,VOL3:,VOL4:");
    // An empty record, a missing key and an empty value all read as an empty list, so a caller
    // cannot tell them apart.
    EXPECT_EQ(UserListFromRecord(""), "");
    EXPECT_EQ(UserListFromRecord("X=1;"), "");
    EXPECT_EQ(VolumeListFromRecord("VOLUMES=;"), "");
}

TEST(EventLists, WriteTheWholeRecord)
{
    EXPECT_EQ(UserListRecord("GUEST,SUPERVISOR"), "ID=GUEST,SUPERVISOR;");
    // An empty list still writes its key, giving a complete record instead of an empty string.
    EXPECT_EQ(UserListRecord(""), "ID=;");
    EXPECT_EQ(VolumeListRecord("SYS:,VOL1:"), "VOLUMES=SYS:,VOL1:;");
}

TEST(EventLists, LongListsSurviveAReadAndWrite)
{
    // The 500 names and their 499 commas make 3889 characters.
    std::string strList;
    for (int i = 0; i < 500; ++i)
        strList += (i ? ",USER" : "USER") + std::to_string(i);
    EXPECT_EQ(UserListFromRecord(UserListRecord(strList)), strList);
    EXPECT_EQ(VolumeListFromRecord(VolumeListRecord(strList)), strList);
}

TEST(EventLists, AddUserNameAppendsOnlyANewName)
{
    std::string strList = "GUEST,SUPERVISOR";
    AddUserName(strList, "BACKUP");
    EXPECT_EQ(strList, "GUEST,SUPERVISOR,BACKUP");
    AddUserName(strList, "GUEST");
    EXPECT_EQ(strList, "GUEST,SUPERVISOR,BACKUP");

    std::string strEmpty;
    // The first name gets no comma in front; otherwise splitting the list would give an empty name
    // before it.
    AddUserName(strEmpty, "BACKUP");
    EXPECT_EQ(strEmpty, "BACKUP");
}

TEST(EventLists, AddUserNameComparesWholeNames)
{
    // A part of a longer name is a new user; a whole one, wherever it stands, is not.
    struct SCase
    {
        const char* pszList;
        const char* pszUser;
        const char* pszExpected;
    };
    // The last row also shows that an empty name already in the list is left there when nothing is
    // added.
    const SCase cases[] = {
        {"SUPERVISOR", "VISOR", "SUPERVISOR,VISOR"},
        {"SUPERVISOR", "SUPER", "SUPERVISOR,SUPER"},
        {"GUEST,SUPERVISOR", "SUPERVISOR", "GUEST,SUPERVISOR"},
        {"GUEST,,SUPERVISOR", "GUEST", "GUEST,,SUPERVISOR"},
    };
    for (const SCase& c : cases)
    {
        std::string strList = c.pszList;
        AddUserName(strList, c.pszUser);
        EXPECT_EQ(strList, c.pszExpected) << c.pszList << " + " << c.pszUser;
    }
}

TEST(EventLists, SplitKeepsInnerEmptyNamesButNotATrailingOne)
{
    // The final comma closes B and opens no further name, while the doubled one encloses an empty
    // name.
    EXPECT_EQ(SplitUserList("A,,B,"), (std::vector<std::string>{"A", "", "B"}));
    EXPECT_EQ(SplitUserList(",A"), (std::vector<std::string>{"", "A"}));
    EXPECT_EQ(SplitUserList(""), std::vector<std::string>{});
}
} // namespace
