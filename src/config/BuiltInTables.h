#pragma once
#include "config/ResponseTable.h"

// The application's own response tables: the service's built-in INTERNAL entries,
// each marked with a leading "!". Filled once at start-up and kept for the whole run.
CResponseTableList& BuiltInTableList();

// Loads the built-in tables from the string table; does nothing the second time.
void LoadBuiltInTables();
