#pragma once
#include <array>
#include <string_view>

// How the file spells its section and its entries. The reader, the writer, the
// document and the event clipboard all take them from here.
inline constexpr std::string_view SECTION_HEADER = "[CORVANE]";

inline constexpr std::string_view ENTRY_EVENT = "EVENT";
inline constexpr std::string_view ENTRY_CONNECTION = "CONNECTION";
inline constexpr std::string_view ENTRY_RESPONSE = "RESPONSE";
inline constexpr std::string_view ENTRY_MOUNT = "MOUNT";
inline constexpr std::string_view ENTRY_ALERT = "ALERT";
inline constexpr std::string_view ENTRY_FILEACCESS = "FILEACCESS";
inline constexpr std::string_view ENTRY_DEFAULTUSER = "DEFAULTUSER";
inline constexpr std::string_view ENTRY_DEFAULTGROUP = "DEFAULTGROUP";
inline constexpr std::string_view ENTRY_GLOBAL = "GLOBAL";
inline constexpr std::string_view ENTRY_USERLIST = "USERLIST";
inline constexpr std::string_view ENTRY_VOLUMELIST = "VOLUMELIST";

// The names the section reader accepts, in the document's order: the header
// (which only an entry marked off can carry) and the eleven entry names.
inline constexpr std::array<std::string_view, 12> KNOWN_NAMES = {
    SECTION_HEADER,    ENTRY_EVENT,  ENTRY_CONNECTION, ENTRY_RESPONSE, ENTRY_MOUNT,
    ENTRY_ALERT,       ENTRY_FILEACCESS, ENTRY_DEFAULTUSER, ENTRY_DEFAULTGROUP, ENTRY_GLOBAL,
    ENTRY_USERLIST,    ENTRY_VOLUMELIST,
};
