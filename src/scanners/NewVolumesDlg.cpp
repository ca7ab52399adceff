#include "scanners/NewVolumesDlg.h"

#include "platform/Control.h"
#include "platform/DataExchange.h"
#include "res/ResourceIds.h"

CNewVolumesDlg::CNewVolumesDlg() : CDialog(IDD_NEW_VOLUMES) {}

void CNewVolumesDlg::DoDataExchange(CDataExchange& dx)
{
    // The names end up in a record value, which a ';' would end.
    dx.PrepareControl(IDC_NEW_VOLUMES_TEXT).RefuseChars(";");
    ExchangeText(dx, IDC_NEW_VOLUMES_TEXT, m_strNewVolumes);
}
