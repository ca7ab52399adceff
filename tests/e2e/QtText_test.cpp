// Texts cross between Windows-1252 and Qt's Unicode exactly as they did through
// UTF-8: every byte comes back, and what Windows-1252 cannot hold is one '?' a character.
#include "qt/QtText.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace
{
std::string ThroughUtf8(const QString& strText)
{
    return Utf8ToAnsiReplacing(strText.toStdString());
}

// Random texts mixing ASCII, the 27 characters above U+00FF, other BMP
// characters, surrogate pairs and lone surrogates.
QString RandomText(std::mt19937& random)
{
    static const char16_t s_pool[] = {u'a', u';', u'\r', u'\n', 0x00E9, 0x00FF, 0x0080, 0x0081, 0x009D,
                                      0x20AC, 0x2122, 0x2022, 0x0178, 0x02DC, 0x03B1, 0x4E2D, 0xFFFD,
                                      0xFFFF, 0xD83D, 0xDE00, 0xDBFF, 0xDC00};
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(s_pool) - 1);
    std::uniform_int_distribution<int> any(1, 0xFFFF);
    QString strText;
    for (int i = length(random); i > 0; --i)
        strText.append(QChar(i % 5 == 0 ? static_cast<char16_t>(any(random)) : s_pool[pick(random)]));
    return strText;
}

TEST(QtText, EveryByteCrossesAsQtDecodesItsUtf8Form)
{
    std::string strAll;
    for (int i = 1; i < 256; ++i)
        strAll += static_cast<char>(i);
    const QString strText = ToQString(strAll);
    EXPECT_EQ(strText, QString::fromStdString(AnsiToUtf8(strAll)));
    std::string strBack;
    ASSERT_TRUE(FromQString(strText, strBack));
    EXPECT_EQ(strBack, strAll);
    EXPECT_EQ(FromQStringReplacing(strText), strAll);
}

TEST(QtText, RandomTextsGiveTheBytesAndAnswersOfTheUtf8Route)
{
    std::mt19937 random(26);
    for (int n = 0; n < 20000; ++n)
    {
        const QString strText = RandomText(random);
        ASSERT_EQ(FromQStringReplacing(strText), ThroughUtf8(strText)) << n;
        std::string strNew = "unchanged";
        std::string strOld = "unchanged";
        ASSERT_EQ(FromQString(strText, strNew), Utf8ToAnsi(strText.toStdString(), strOld)) << n;
        ASSERT_EQ(strNew, strOld) << n;
    }
}
} // namespace
