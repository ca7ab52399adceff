#include "app/JsonText.h"

#include "platform/Ansi.h"

#include <ostream>

nlohmann::ordered_json AnsiJson(std::string_view strAnsi)
{
    // Most texts are ASCII, which is the same in both.
    for (char c : strAnsi)
        if (static_cast<unsigned char>(c) >= 0x80)
            return AnsiToUtf8(strAnsi);
    return std::string(strAnsi);
}

nlohmann::ordered_json SystemJson(const std::string& strText)
{
    // Kept as it is: WriteJson replaces what is not UTF-8.
    return nlohmann::ordered_json(strText);
}

void WriteJson(std::ostream& out, const nlohmann::ordered_json& value)
{
    out << value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
