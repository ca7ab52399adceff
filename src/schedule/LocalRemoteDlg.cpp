/*
 * Carries the choice between m_nChoice and the radio buttons that begin at IDC_LOCATION_SERVER.
 */
#include "schedule/LocalRemoteDlg.h"

#include "platform/DataExchange.h"
#include "res/ResourceIds.h"

CLocalRemoteDlg::CLocalRemoteDlg() : CDialog(IDD_LOCAL_REMOTE) {}

void CLocalRemoteDlg::DoDataExchange(CDataExchange& dx)
{
    ExchangeRadio(dx, IDC_LOCATION_SERVER, m_nChoice);
}
