#pragma once
#include <array>
#include <string_view>

// How the file spells its section and its entries. The reader, the writer, the
// document, the event clipboard and the command line all take them from here.
inline constexpr char SECTION_HEADER[] = "[CORVANE]";

// What some editors put in front of a file's text: no character of its first
// line, read as nothing and written back where it was.
inline constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

inline constexpr char ENTRY_EVENT[] = "EVENT";
inline constexpr char ENTRY_CONNECTION[] = "CONNECTION";
inline constexpr char ENTRY_RESPONSE[] = "RESPONSE";
inline constexpr char ENTRY_MOUNT[] = "MOUNT";
inline constexpr char ENTRY_ALERT[] = "ALERT";
inline constexpr char ENTRY_FILEACCESS[] = "FILEACCESS";
inline constexpr char ENTRY_DEFAULTUSER[] = "DEFAULTUSER";
inline constexpr char ENTRY_DEFAULTGROUP[] = "DEFAULTGROUP";
inline constexpr char ENTRY_GLOBAL[] = "GLOBAL";
inline constexpr char ENTRY_USERLIST[] = "USERLIST";
inline constexpr char ENTRY_VOLUMELIST[] = "VOLUMELIST";

// The names the section reader accepts, in the document's order: the header
// (which only an entry marked off can carry) and the eleven entry names.
inline constexpr std::array<std::string_view, 12> KNOWN_NAMES = {
    SECTION_HEADER,    ENTRY_EVENT,  ENTRY_CONNECTION, ENTRY_RESPONSE, ENTRY_MOUNT,
    ENTRY_ALERT,       ENTRY_FILEACCESS, ENTRY_DEFAULTUSER, ENTRY_DEFAULTGROUP, ENTRY_GLOBAL,
    ENTRY_USERLIST,    ENTRY_VOLUMELIST,
};
