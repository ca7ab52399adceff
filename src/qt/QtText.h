#pragma once
#include "platform/Ansi.h"

#include <QString>
#include <string>
#include <string_view>

// The program's texts are Windows-1252; Qt's are Unicode. Every text crosses
// here, one code unit for each byte, in one pass.

inline QString ToQString(std::string_view strAnsi)
{
    QString strText(static_cast<qsizetype>(strAnsi.size()), Qt::Uninitialized);
    AnsiToUtf16(strAnsi, reinterpret_cast<char16_t*>(strText.data()));
    return strText;
}

inline QString ToQString(const std::string& strAnsi)
{
    return ToQString(std::string_view(strAnsi));
}

inline QString ToQString(const char* pszAnsi)
{
    return pszAnsi ? ToQString(std::string_view(pszAnsi)) : QString();
}

inline std::u16string_view Utf16Of(const QString& strText)
{
    return std::u16string_view(reinterpret_cast<const char16_t*>(strText.utf16()),
                               static_cast<std::size_t>(strText.size()));
}

// False, leaving strAnsi as it was, when the text holds a character Windows-1252 cannot hold.
inline bool FromQString(const QString& strText, std::string& strAnsi)
{
    return Utf16ToAnsi(Utf16Of(strText), strAnsi);
}

// For texts that may lose characters (titles, messages shown back): '?' for each.
inline std::string FromQStringReplacing(const QString& strText)
{
    return Utf16ToAnsiReplacing(Utf16Of(strText));
}
