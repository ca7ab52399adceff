/*
 * Binds one text field to m_strNewVolumes, so the caller can split the typed names after OK.
 */
#include "scanners/NewVolumesDlg.h"

#include "platform/Control.h"
#include "platform/DataExchange.h"
#include "res/ResourceIds.h"

CNewVolumesDlg::CNewVolumesDlg() : CFieldDialog(IDD_NEW_VOLUMES, EConfirm::None)
{
    AddFields({&m_volumesText});
}

void CNewVolumesDlg::DoDataExchange(CDataExchange& dx)
{
    ExchangeText(dx, IDC_NEW_VOLUMES_TEXT, m_strNewVolumes);
}
