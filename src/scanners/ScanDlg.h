#pragma once
#include "fields/FieldDialog.h"
#include "fields/PickListField.h"
#include "fields/TextFields.h"
#include "res/ResourceIds.h"
#include "scanners/DosScanCommand.h"
#include "scanners/ServerScanCommand.h"

#include <string>
#include <string_view>

class CControl;

// What the two scanner option dialogs share: the command they edit and its
// preview (114), "Report Filename" (1060) with its file field (1059: a name,
// with the pick list "NQSReportNames"), the additional options (1093), and OK
// with its confirmation and the pick lists stored after it. TParts is the
// command's parts; each handler sets its part and shows the command again.
//
//   1060 Clicked    ticked: the report part " /REPORT", 1059 enabled and
//                   focused; unticked: no report parts, 1059 disabled
//   1059 KillFocus  (its name field first) the report file part
//   1093 KillFocus  the options part
template <class TParts>
class CScanDlg : public CFieldDialog
{
public:
    // In: the command to edit, possibly empty. Out, after OK: the command shown.
    std::string m_strCommand;

protected:
    explicit CScanDlg(unsigned nIDTemplate);

    bool OnOwnNotify(ENotify eNotify, unsigned nID) override;
    // Prepares the shared controls and exchanges the preview.
    void DoDataExchange(CDataExchange& dx) override;

    // The command of the parts, into m_strCommand and the preview.
    void Build();
    virtual std::string BuildCommand(const TParts& parts) const = 0;
    // A command of another program: message 47 names this one, and the dialog
    // ends with Cancel.
    void RefuseCommand(std::string_view strProgram);
    // The report and options controls as the command's reading left them.
    void ShowReportAndOptions(bool bReport, const std::string& strReportFile, const std::string& strOptions);

    TParts m_parts;
    CControl* m_pOptions = nullptr;
    CControl* m_pReport = nullptr;
    CControl* m_pReportFile = nullptr;

private:
    void OnClickedReport();
    void OnKillFocusReportFile();
    void OnKillFocusOptions();

    // Sized here: a template's member function sees only this declaration's bound.
    static const SMessageEntry<CScanDlg> s_messageMap[3];

    CControl* m_pPreview = nullptr;
    CRecordValueField m_optionsText{IDC_SCAN_OPTIONS};
    CNameField m_reportFileName{IDC_SCAN_REPORT_FILE};
    CPickListField m_reportNames{IDC_SCAN_REPORT_FILE, "NQSReportNames"};
};

extern template class CScanDlg<SDosScanParts>;
extern template class CScanDlg<SServerScanParts>;
