/*
 * Runs each field normalizer on real controls and compares the text it leaves behind. The cases
 * are a table of a function, a text before and a text after; lambdas bind the extra width argument
 * or chain two normalizers so that all fit the same signature.
 */
#include "platform/FieldNormalizers.h"

#include "platform/ControlModelTemplates.h"
#include "platform/WindowModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace test_templates;

struct SNormalizerCase
{
    const char* pszName;
    std::function<void(CControl&)> fnNormalize;
    const char* pszBefore;
    const char* pszAfter;
};

// Names the case in test listings.
static void PrintTo(const SNormalizerCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class FieldNormalizerTest : public ::testing::TestWithParam<SNormalizerCase>
{
};

TEST_P(FieldNormalizerTest, RewritesTheFieldsText)
{
    const SNormalizerCase& c = GetParam();
    CWindowModel window(s_main);
    window.CreateControls();
    // An edit field and a combo box, so that a normalizer has to work on both kinds of control.
    for (unsigned nID : {ID_NAME, ID_COMMAND})
    {
        CControl& field = window.GetControl(nID);
        field.SetText(c.pszBefore);
        c.fnNormalize(field);
        EXPECT_EQ(field.GetText(), c.pszAfter) << "control " << nID;
    }
}

// Padding only adds zeros in front and never shortens: width 4 turns "5" into "0005" but leaves
// "12345" alone. Accented letters are single bytes, and upper-casing them needs more than a fixed
// offset: \xE9 becomes \xC9, 0x20 lower, while \xFF becomes \x9F, where the same step would give
// \xDF.
INSTANTIATE_TEST_SUITE_P(
    Normalizers, FieldNormalizerTest,
    ::testing::Values(
        SNormalizerCase{"PadWithZerosFourTurns5Into0005", [](CControl& f) { PadWithZeros(4, f); }, "5", "0005"},
        SNormalizerCase{"PadWithZerosLeavesALongerText", [](CControl& f) { PadWithZeros(4, f); }, "12345", "12345"},
        SNormalizerCase{"PadWithZerosFillsAnEmptyText", [](CControl& f) { PadWithZeros(2, f); }, "", "00"},
        SNormalizerCase{"PadWithZerosExactWidthStays", [](CControl& f) { PadWithZeros(4, f); }, "0123", "0123"},
        SNormalizerCase{"PadWithZerosNegativeWidthDoesNothing", [](CControl& f) { PadWithZeros(-1, f); }, "5", "5"},
        SNormalizerCase{"PadTwoDigitsTurns7Into07", PadTwoDigits, "7", "07"},
        SNormalizerCase{"PadTwoDigitsTurnsEmptyInto00", PadTwoDigits, "", "00"},
        SNormalizerCase{"PadTwoDigitsLeavesLongerTexts", PadTwoDigits, "123", "123"},
        SNormalizerCase{"PadTwoDigitsPadsAnyCharacter", PadTwoDigits, "x", "0x"},
        SNormalizerCase{"UnderscoreThenUpperCase",
                        [](CControl& f) { UnderscoreFieldText(f); UpperCaseFieldText(f); },
                        "my report.txt", "MY_REPORT.TXT"},
        SNormalizerCase{"UnderscoreEverySpace", UnderscoreFieldText, " a  b ", "_a__b_"},
        SNormalizerCase{"UpperCaseAccentedLetters", UpperCaseFieldText, "admin \xE9t\xE9 \xFF", "ADMIN \xC9T\xC9 \x9F"}),
    [](const auto& info) { return std::string(info.param.pszName); });
