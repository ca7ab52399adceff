#include "config/BuiltInTables.h"

CResponseTableList& BuiltInTableList()
{
    static CResponseTableList s_list;
    return s_list;
}

void LoadBuiltInTables()
{
    CResponseTableList& list = BuiltInTableList();
    if (!list.IsEmpty())
        return;
    LoadDefaultTable(list, 512);
    PrefixAllEntries(list, "!");
}
