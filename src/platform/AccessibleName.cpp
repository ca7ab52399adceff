#include "platform/AccessibleName.h"

#include "platform/Control.h"
#include "platform/WindowModel.h"
#include "res/AccessibleNames.h"

#include <algorithm>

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

// A closed combo box, in dialog units: one line of text in its box.
constexpr int COMBO_BOX_HEIGHT = 12;

bool IsCaptionedFrame(const CControl& control)
{
    const char* pszCaption = control.GetTemplate().pszText;
    return control.GetKind() == EControlKind::GroupBox && pszCaption && !AsName(pszCaption).empty();
}

struct SRect
{
    int nLeft, nTop, nRight, nBottom;
};

// Where a control lies in the template; a combo box's height there is that of
// its list dropped down, but it lies where its closed box shows.
SRect Bounds(const CControl& control)
{
    const SControlTemplate& tmpl = control.GetTemplate();
    const int nHeight = control.IsComboBox() ? std::min(tmpl.cy, COMBO_BOX_HEIGHT) : tmpl.cy;
    return {tmpl.x, tmpl.y, tmpl.x + tmpl.cx, tmpl.y + nHeight};
}
} // namespace

std::string WithoutMnemonic(const std::string& strText)
{
    return WithoutMnemonic<std::string>(strText);
}

const CControl* FrameAround(const CControl& control)
{
    const SRect inner = Bounds(control);
    const CControl* pFrame = nullptr;
    long nSmallest = 0;
    for (const auto& pOther : control.GetWindow().GetControls())
    {
        const CControl& frame = *pOther;
        if (&frame == &control || !IsCaptionedFrame(frame))
            continue;
        const SRect outer = Bounds(frame);
        if (inner.nLeft < outer.nLeft || inner.nTop < outer.nTop || inner.nRight > outer.nRight ||
            inner.nBottom > outer.nBottom)
            continue;
        const long nArea = static_cast<long>(outer.nRight - outer.nLeft) * (outer.nBottom - outer.nTop);
        if (!pFrame || nArea < nSmallest)
        {
            pFrame = &frame;
            nSmallest = nArea;
        }
    }
    return pFrame;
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
    if (control.GetStyle() & SS_NOPREFIX)
        return control.GetText();
    return AsName(control.GetText());
}
