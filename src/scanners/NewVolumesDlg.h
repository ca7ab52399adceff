#pragma once
#include "fields/FieldDialog.h"
#include "fields/TextFields.h"
#include "res/ResourceIds.h"

#include <string>

// "New Volumes": one line of volume names for the server scanner's volume list.
class CNewVolumesDlg : public CFieldDialog
{
public:
    CNewVolumesDlg();

    // The names typed, separated by blanks; read back on OK.
    std::string m_strNewVolumes;

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    // The names end up in a record value.
    CRecordValueField m_volumesText{IDC_NEW_VOLUMES_TEXT};
};
