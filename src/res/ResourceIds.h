#pragma once

// Numbers of templates, menus, commands and controls. The numbers are what the
// program and its files agree on; the names are for reading the code.

// Dialog templates (the help context of each is 0x20000 plus its number).
enum : unsigned
{
    IDD_STATUS = 3,             // schedule window (form view)
    IDD_VOLUME_MOUNT = 4,       // "Volume Mount Monitor"
    IDD_ALERT_MONITOR = 5,      // "Workstation Alert"
    IDD_CONNECTION_MONITOR = 6, // "Sentrel Enforcement on Workstations"
    IDD_REMOTE_COMMAND = 7,     // "Connection Monitor Remote Command"
    IDD_SCHEDULE_EVENT = 8,     // "Schedule Event"
    IDD_DOS_SCAN = 15,          // "DOS Quellscan Options"
    IDD_RESPONSE_TABLES = 20,   // "Edit Response Tables"
    IDD_ABOUTBOX = 100,         // "About NcvEdit"
    IDD_LOCAL_REMOTE = 102,     // "Local/Remote"
    IDD_SERVER_SCAN = 107,      // "NetWare Quellscan Options"
    IDD_NEW_VOLUMES = 110,      // "New Volumes"
    IDD_TABLE_NAME = 111,       // "Create/Rename Table"
    IDD_RESPONSE_ENTRY = 112,   // "Create/Edit Response Table Entry"
    IDD_FILE_ACCESS = 115,      // "File Access Monitor"
};

// Menus, accelerators and the toolbar.
enum : unsigned
{
    IDR_MAINFRAME = 2, // menu without a document, accelerator table, toolbar, title
    IDR_CONFIGTYPE = 3, // menu while a document is open, document strings
};

// Commands of the menus, accelerators, toolbar and schedule window buttons.
enum : unsigned
{
    ID_SEPARATOR = 0,

    ID_MONITOR_FILEACCESS = 1096,
    ID_MONITOR_CONNECTION = 32771,
    ID_MONITOR_ALERT = 32772,
    ID_MONITOR_MOUNT = 32773,
    ID_EVENT_ADD = 32774,
    ID_EVENT_EDIT = 32775,
    ID_EVENT_DELETE = 32776,
    ID_EDIT_SELECT_ALL = 32777,
    ID_RESPONSE_TABLES = 32778,
    ID_EDIT_PASTE = 32780,
    ID_EDIT_COPY = 32781,
    ID_EDIT_CUT = 32782,
    ID_EVENT_DISABLE = 32783, // relabelled Enable when every selected event is off

    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_MRU_FILE1 = 57616,
    ID_FILE_MRU_FILE2 = 57617,
    ID_FILE_MRU_FILE3 = 57618,
    ID_FILE_MRU_FILE4 = 57619,
    ID_EDIT_UNDO = 57643,
    ID_EDIT_REDO = 57644,
    ID_WINDOW_ARRANGE = 57649,
    ID_WINDOW_CASCADE = 57650,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_HELP_INDEX = 57666,
    ID_HELP_USING = 57667,
    ID_CONTEXT_HELP = 57668,
    ID_HELP = 57669,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_VIEW_TOOLBAR = 59392,    // also the toolbar's control number
    ID_VIEW_STATUS_BAR = 59393, // also the status bar's control number

    ID_INDICATOR_CAPS = 59137,
    ID_INDICATOR_NUM = 59138,
    ID_INDICATOR_SCRL = 59139,
};

// Controls. Buttons 1 (OK) and 2 (Cancel) keep their usual numbers.
enum : unsigned
{
    IDC_HELP_BUTTON = 998, // every dialog's Help button

    // Schedule window (3).
    IDC_SCHEDULE_LIST = 1010,
    IDC_FILEACCESS_ON = 1008,
    IDC_FILEACCESS_OFF = 1009,
    IDC_CONNECTIONS_ON = 1011,
    IDC_CONNECTIONS_OFF = 1012,
    IDC_ALERTS_ON = 1013,
    IDC_ALERTS_OFF = 1014,
    IDC_VOLUMES_ON = 1015,
    IDC_VOLUMES_OFF = 1016,

    // Local/Remote (102).
    IDC_LOCATION_SERVER = 1012,
    IDC_LOCATION_WORKSTATION = 1013,

    // Schedule Event (8).
    IDC_EVENT_COMMAND = 101,
    IDC_EVENT_TITLE = 105,
    IDC_EVENT_SCANNER = 120,
    IDC_EVENT_HOUR = 1021,
    IDC_EVENT_PERIOD = 1023,
    IDC_EVENT_MINUTE = 1024,
    IDC_EVENT_MONTH_LABEL = 1025,
    IDC_EVENT_PERIOD_LABEL = 1031,
    IDC_EVENT_MONTH = 1039,
    IDC_EVENT_TIMING = 1045,
    IDC_EVENT_DAY = 1046,
    IDC_EVENT_DAY_LABEL = 1047,
    IDC_EVENT_TIME_LABEL = 1048,
    IDC_EVENT_DESCRIPTION = 1049,
    IDC_EVENT_USER_NAME = 1050,
    IDC_EVENT_SERVER = 1051,
    IDC_EVENT_USER = 1052,

    // Shared by the Schedule Event dialog and the monitor dialogs.
    IDC_RESPONSE = 106,
    IDC_RESPONSE_EDITOR = 1078,
    IDC_NOTIFY = 1081, // 1077 in the connection monitor dialog

    // Connection monitor (6) and its remote command (7).
    IDC_CONNECTION_STARTUP = 101,
    IDC_CONNECTION_NEWUSER = 102,
    IDC_CONNECTION_COMMAND = 113,
    IDC_CONNECTION_INCLUDE = 1075,
    IDC_CONNECTION_EXCLUDE = 1076,
    IDC_CONNECTION_NOTIFY = 1077,
    IDC_REMOTE_COMMAND = 101,
    IDC_REMOTE_WAIT = 102,
    IDC_REMOTE_TIMEOUT = 103,
    IDC_REMOTE_CLEAR = 1079,
    IDC_REMOTE_SCANNER = 1080,

    // Volume mount (4).
    IDC_MOUNT_COMMAND = 101,
    IDC_MOUNT_STARTUP = 103,
    IDC_MOUNT_ANYVOLMOUNT = 104,
    IDC_MOUNT_SCANNER = 1080,

    // File access (115).
    IDC_FILEACCESS_INCLUDE = 1097,
    IDC_FILEACCESS_READS = 1099,
    IDC_FILEACCESS_WRITES = 1100,
    IDC_FILEACCESS_DATAFILES = 1101,
    IDC_FILEACCESS_PROTECTED = 1102,
    IDC_FILEACCESS_MOVE = 1103,
    IDC_FILEACCESS_MOVE_DIR = 1104,

    // Both scanner dialogs (15, 107).
    IDC_SCAN_PREVIEW = 114,
    IDC_SCAN_REPORT_FILE = 1059,
    IDC_SCAN_REPORT = 1060,
    IDC_SCAN_OPTIONS = 1093,

    // Workstation scanner (15).
    IDC_DOS_MUTANTS = 101,
    IDC_DOS_BOOT = 117,
    IDC_DOS_PARTITIONS = 118,
    IDC_DOS_DRIVE_C = 1006,
    IDC_DOS_LOCAL = 1007,
    IDC_DOS_ALLDRIVES = 1008,
    IDC_DOS_EXECUTABLES = 1054,
    IDC_DOS_DATAFILES = 1055,

    // Server scanner (107) and New Volumes (110).
    IDC_NQS_MOVE_DIR = 1057,
    IDC_NQS_QUEUE_NAME = 1058,
    IDC_NQS_QUEUE = 1061,
    IDC_NQS_NOREPAIR = 1062,
    IDC_NQS_REPAIR = 1063,
    IDC_NQS_REPAIR_BACKUP = 1064,
    IDC_NQS_MOVE = 1065,
    IDC_NQS_MOVE_GROUP = 1066,
    IDC_NQS_DATAFILES = 1068,
    IDC_NQS_MUTANTS = 1069,
    IDC_NQS_VOLUMES = 1070,
    IDC_NQS_ALLVOLUMES = 1071,
    IDC_NQS_ADD = 1072,
    IDC_NQS_DEL = 1073,
    IDC_NEW_VOLUMES_TEXT = 1070,

    // Response tables (20), table name (111), entry (112).
    IDC_TABLES_LIST = 101,
    IDC_ACTION_APPLOG = 103,
    IDC_ACTION_BROADCAST = 105,
    IDC_ACTION_HOLD = 106,
    IDC_ACTION_LOGOUT = 108,
    IDC_ACTION_CONSOLE = 109,
    IDC_ACTION_DISCONNECT = 110,
    IDC_TABLE_CREATE = 1074,
    IDC_TABLE_DELETE = 1075,
    IDC_ENTRY_EDIT = 1076,
    IDC_TABLE_RENAME = 1077,
    IDC_ENTRIES_LIST = 1083,
    IDC_ENTRY_ADD = 1085,
    IDC_ENTRY_DELETE = 1086,
    IDC_TABLES_CLOSE = 1087,
    IDC_TABLE_NAME = 1088,
    IDC_ENTRY_MESSAGE = 1089,
    IDC_ENTRY_RESULT = 1090,
    IDC_LOAD_DEFAULT_TABLES = 1092,
};
