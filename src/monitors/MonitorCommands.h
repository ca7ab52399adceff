#pragma once

class CZelDoc;

// The schedule window's four monitor commands. Each decodes its monitor's record
// into the monitor's dialog and runs it; after OK it rebuilds the record from the
// dialog's fields (the items it writes last, in their order; every other item
// stays where it was) and stores it in the document, which marks it modified.
// Any other ending changes nothing. True after OK. The stored record is one
// step of Undo, named after the monitor's button.
bool EditConnectionMonitor(CZelDoc& doc);
bool EditAlertMonitor(CZelDoc& doc);
bool EditMountMonitor(CZelDoc& doc);
bool EditFileAccessMonitor(CZelDoc& doc);
