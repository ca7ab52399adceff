/*
 * Implements the editing that both scanner dialogs share: report, report file, free options and
 * preview. A handler reads its control, changes m_parts and calls Build, which has the derived
 * class join the parts through BuildCommand. The templates are defined here and instantiated at
 * the end for two part types, so a dialog with another type needs its own line there.
 */
#include "scanners/ScanDlg.h"

#include "platform/Control.h"
#include "platform/DataExchange.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "res/StringIds.h"
#include "scanners/ScanFields.h"

template <class TParts>
const SMessageEntry<CScanDlg<TParts>> CScanDlg<TParts>::s_messageMap[3] = {
    {ENotify::Clicked, IDC_SCAN_REPORT, &CScanDlg::OnClickedReport},
    {ENotify::KillFocus, IDC_SCAN_REPORT_FILE, &CScanDlg::OnKillFocusReportFile},
    {ENotify::KillFocus, IDC_SCAN_OPTIONS, &CScanDlg::OnKillFocusOptions},
};

template <class TParts>
CScanDlg<TParts>::CScanDlg(unsigned nIDTemplate) : CFieldDialog(nIDTemplate, EConfirm::KeepChanges)
{
    // The command becomes a record value, which a ';' would end.
    AddFields({&m_optionsText, &m_reportFileName, &m_reportNames});
}

template <class TParts>
bool CScanDlg<TParts>::OnOwnNotify(ENotify eNotify, unsigned nID)
{
    return DispatchMessage(*this, s_messageMap, eNotify, nID);
}

template <class TParts>
void CScanDlg<TParts>::DoDataExchange(CDataExchange& dx)
{
    m_pOptions = &dx.PrepareControl(IDC_SCAN_OPTIONS);
    m_pReport = &dx.PrepareControl(IDC_SCAN_REPORT);
    m_pReportFile = &dx.PrepareControl(IDC_SCAN_REPORT_FILE);
    ExchangeText(dx, IDC_SCAN_PREVIEW, m_strCommand);
    m_pPreview = &GetControl(IDC_SCAN_PREVIEW);
}

template <class TParts>
void CScanDlg<TParts>::Build()
{
    m_strCommand = BuildCommand(m_parts);
    m_pPreview->SetText(m_strCommand);
}

template <class TParts>
void CScanDlg<TParts>::RefuseCommand(std::string_view strProgram)
{
    ShowMessageBox(IDS_EXPECTING_COMMAND, FormatString1(IDS_EXPECTING_COMMAND, std::string(strProgram)),
                   MB_OK | MB_ICONEXCLAMATION);
    // Control returns to the caller afterwards, so its OnInitDialog must stop by itself before it
    // reaches Build.
    EndDialog(IDCANCEL);
}

template <class TParts>
void CScanDlg<TParts>::ShowReportAndOptions(bool bReport, const std::string& strReportFile,
                                            const std::string& strOptions)
{
    // Only the ticked state is set; otherwise the controls stay as the template made them.
    if (bReport)
    {
        m_pReport->SetCheck(1);
        m_pReportFile->Enable(true);
        m_pReportFile->SetText(strReportFile);
    }
    m_pOptions->SetText(strOptions);
}

template <class TParts>
void CScanDlg<TParts>::OnClickedReport()
{
    const bool bOn = m_pReport->GetCheck() != 0;
    if (bOn)
    {
        m_parts.strReport = " /REPORT";
    }
    else
    {
        m_parts.strReport.clear();
        // The file part goes with its switch, so "=A.TXT" cannot stand alone in the command. The
        // field keeps its text: ticking again gives " /REPORT", and "=A.TXT" returns when the
        // field loses the focus.
        m_parts.strReportFile.clear();
    }
    // Enabling comes before SetFocus because a disabled control cannot take the focus.
    m_pReportFile->Enable(bOn);
    if (bOn)
        SetFocus(IDC_SCAN_REPORT_FILE);
    Build();
}

template <class TParts>
void CScanDlg<TParts>::OnKillFocusReportFile()
{
    m_parts.strReportFile = ValuePart(m_pReportFile->GetText());
    Build();
}

template <class TParts>
void CScanDlg<TParts>::OnKillFocusOptions()
{
    m_parts.strOptions = OptionsPart(m_pOptions->GetText());
    Build();
}

template class CScanDlg<SDosScanParts>;
template class CScanDlg<SServerScanParts>;
