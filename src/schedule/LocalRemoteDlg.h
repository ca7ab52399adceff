#pragma once
#include "platform/Dialog.h"

// "Local/Remote": asks, before a new event is made, whether it runs on the
// server or on a workstation.
class CLocalRemoteDlg : public CDialog
{
public:
    enum : int
    {
        CHOICE_SERVER = 0,
        CHOICE_WORKSTATION = 1,
    };

    CLocalRemoteDlg();

    // In: the choice to preset; out, after OK: the one the user confirmed. -1: none.
    int m_nChoice = -1;

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
