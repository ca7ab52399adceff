#pragma once
#include "platform/Ansi.h"

#include <QString>
#include <string>

// The program's texts are Windows-1252; Qt's are Unicode. Every text crosses here.

inline QString ToQString(const std::string& strAnsi)
{
    return QString::fromStdString(AnsiToUtf8(strAnsi));
}

inline QString ToQString(const char* pszAnsi)
{
    return pszAnsi ? ToQString(std::string(pszAnsi)) : QString();
}

// False, leaving strAnsi as it was, when the text holds a character Windows-1252 cannot hold.
inline bool FromQString(const QString& strText, std::string& strAnsi)
{
    return Utf8ToAnsi(strText.toStdString(), strAnsi);
}

// For texts that may lose characters (titles, messages shown back): '?' for each.
inline std::string FromQStringReplacing(const QString& strText)
{
    return Utf8ToAnsiReplacing(strText.toStdString());
}
