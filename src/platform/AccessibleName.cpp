#include "platform/AccessibleName.h"

#include "platform/Control.h"
#include "platform/WindowModel.h"
#include "res/AccessibleNames.h"

namespace
{
bool IsLabelOrFrame(const CControl& control)
{
    return control.GetKind() == EControlKind::Static || control.GetKind() == EControlKind::GroupBox;
}

std::size_t IndexOf(const CControl& control)
{
    const auto& controls = control.GetWindow().GetControls();
    std::size_t nAt = 0;
    while (nAt < controls.size() && controls[nAt].get() != &control)
        ++nAt;
    return nAt;
}

const CControl* ControlBefore(const CControl& control)
{
    const std::size_t nAt = IndexOf(control);
    return nAt > 0 ? control.GetWindow().GetControls()[nAt - 1].get() : nullptr;
}

bool IsNamedByLabel(const CControl& control)
{
    return control.IsEdit() || control.HasItems();
}

// A label names without the colon that ends it ("Notify &users:").
std::string AsName(const std::string& strText)
{
    std::string strName = WithoutMnemonic(strText);
    while (!strName.empty() && (strName.back() == ' ' || strName.back() == ':'))
        strName.pop_back();
    std::size_t nStart = 0;
    while (nStart < strName.size() && strName[nStart] == ' ')
        ++nStart;
    return strName.substr(nStart);
}
} // namespace

std::string WithoutMnemonic(const std::string& strText)
{
    std::string strShown;
    strShown.reserve(strText.size());
    for (std::size_t n = 0; n < strText.size(); ++n)
    {
        if (strText[n] != '&')
            strShown += strText[n];
        else if (n + 1 < strText.size() && strText[n + 1] == '&')
            strShown += strText[++n];
    }
    return strShown;
}

const CControl* LabelOf(const CControl& control)
{
    if (!IsNamedByLabel(control))
        return nullptr;
    const auto& controls = control.GetWindow().GetControls();
    const std::size_t nAt = IndexOf(control);
    // The labels and frames right before the control: a mnemonic among them
    // leads here (to the first control after them), the nearest one first.
    const CControl* pNearest = nullptr;
    for (std::size_t n = nAt; n-- > 0 && IsLabelOrFrame(*controls[n]);)
    {
        const CControl& label = *controls[n];
        if (label.GetMnemonic() != 0)
            return &label;
        if (!pNearest && !AsName(label.GetText()).empty() && !(label.GetStyle() & SS_BLACKRECT))
            pNearest = &label;
    }
    return pNearest;
}

std::string AccessibleNameOf(const CControl& control)
{
    if (const char* pszName = FindAccessibleName(control.GetWindow().GetTemplate().nID, control.GetID()))
        return pszName;
    if (IsNamedByLabel(control))
    {
        if (const CControl* pLabel = LabelOf(control))
            return AsName(pLabel->GetText());
        // No label: the check box or radio button right before says what the
        // field holds ("Report &Filename", then the file name).
        if (const CControl* pBefore = ControlBefore(control); pBefore && (pBefore->IsCheckBox() || pBefore->IsRadioButton()))
            return AsName(pBefore->GetText());
        return std::string();
    }
    return AsName(control.GetText());
}
