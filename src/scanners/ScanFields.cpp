#include "scanners/ScanFields.h"

#include "platform/Control.h"
#include "platform/FieldNormalizers.h"
#include "platform/PickList.h"

void CPickListCombo::Attach(CControl& combo)
{
    m_pCombo = &combo;
    m_bLoaded = false;
}

void CPickListCombo::Load()
{
    if (m_bLoaded)
        return;
    LoadPickList(m_pszSection, *m_pCombo);
    m_bLoaded = true;
}

void CPickListCombo::Save()
{
    if (m_pCombo->GetText().empty())
        return;
    Load();
    SavePickList(m_pszSection, *m_pCombo);
}

std::string NormaliseNameField(CControl& field)
{
    UnderscoreFieldText(field);
    UpperCaseFieldText(field);
    return field.GetText();
}

std::string ValuePart(const std::string& strText)
{
    return strText.empty() ? std::string() : "=" + strText;
}

std::string OptionsPart(std::string strText)
{
    if (!strText.empty() && strText.front() != ' ')
        strText.insert(strText.begin(), ' ');
    return strText;
}

bool ApplyReportCheck(const CControl& report, CControl& reportFile, std::string& strReport,
                      std::string& strReportFile)
{
    const bool bOn = report.GetCheck() != 0;
    if (bOn)
    {
        strReport = " /REPORT";
    }
    else
    {
        strReport.clear();
        strReportFile.clear();
    }
    reportFile.Enable(bOn);
    return bOn;
}
