#include "platform/PickList.h"

#include "platform/Ansi.h"
#include "platform/Control.h"
#include "platform/ProfileFile.h"

#include <functional>

namespace
{
std::string KeyName(int n)
{
    return "COMMAND" + std::to_string(n);
}

void Load(const std::function<std::string(const std::string&)>& fnRead, CControl& combo)
{
    std::string strText = combo.GetText();
    combo.ResetContent();
    combo.SetText(strText);
    for (int n = 1; n <= COMMAND_STACK_SIZE; ++n)
    {
        std::string strValue = fnRead(KeyName(n));
        if (!strValue.empty())
            combo.AddString(strValue);
    }
}

bool Save(const std::function<bool(const std::string&, const std::string&)>& fnWrite,
          CControl& combo)
{
    std::string strText = AnsiUpperCopy(combo.GetText());
    int nFound = combo.FindStringExact(-1, strText);
    if (nFound >= 0)
    {
        combo.DeleteString(nFound);
        combo.InsertString(0, strText);
    }
    else
    {
        combo.InsertString(0, strText);
        while (combo.GetCount() > COMMAND_STACK_SIZE)
            combo.DeleteString(COMMAND_STACK_SIZE);
    }
    bool bWritten = true;
    for (int n = 0; n < combo.GetCount(); ++n)
        bWritten = fnWrite(KeyName(n + 1), combo.GetItemText(n)) && bWritten;
    return bWritten;
}
} // namespace

void LoadPickList(const std::string& strSection, CControl& combo)
{
    Load([&](const std::string& strKey) { return GetProfileText(strSection, strKey, ""); }, combo);
}

void LoadPickList(const CProfileFile& profile, const std::string& strSection, CControl& combo)
{
    Load([&](const std::string& strKey) { return profile.GetString(strSection, strKey, ""); },
         combo);
}

bool SavePickList(const std::string& strSection, CControl& combo)
{
    return Save([&](const std::string& strKey, const std::string& strValue) {
        return WriteProfileText(strSection, strKey, strValue);
    }, combo);
}

bool SavePickList(CProfileFile& profile, const std::string& strSection, CControl& combo)
{
    return Save([&](const std::string& strKey, const std::string& strValue) {
        return profile.WriteString(strSection, strKey, strValue);
    }, combo);
}

std::string GetComboItemText(int nIndex, const CControl& combo)
{
    return combo.GetItemText(nIndex);
}
