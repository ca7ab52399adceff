#include "app/JsonText.h"

#include "platform/Ansi.h"

#include <ostream>

nlohmann::ordered_json AnsiJson(std::string_view strAnsi)
{
    return AnsiToUtf8(strAnsi);
}

nlohmann::ordered_json SystemJson(const std::string& strText)
{
    // Through a dump, which is where invalid UTF-8 is replaced.
    return nlohmann::ordered_json::parse(nlohmann::ordered_json(strText).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void WriteJson(std::ostream& out, const nlohmann::ordered_json& value)
{
    out << value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
