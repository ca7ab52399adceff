#pragma once
#include "platform/Dialog.h"

#include <string>

// "New Volumes": one line of volume names for the server scanner's volume list.
class CNewVolumesDlg : public CDialog
{
public:
    CNewVolumesDlg();

    // The names typed, separated by blanks; read back on OK.
    std::string m_strNewVolumes;

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
