/*
 * Holds the one list of built-in tables, made at first use.
 */
#include "config/BuiltInTables.h"

#include "config/ReportSink.h"
#include "res/StringIds.h"

CResponseTableList& BuiltInTableList()
{
    static CResponseTableList s_list;
    return s_list;
}

void LoadBuiltInTables()
{
    CResponseTableList& list = BuiltInTableList();
    // Entries already there mean an earlier load; prefixing them again would double the "!".
    if (!list.IsEmpty())
        return;
    CMessageBoxSink boxes;
    LoadDefaultTable(list, IDS_INTERNAL_TABLE_BLOCK, boxes);
    PrefixAllEntries(list, "!");
}
