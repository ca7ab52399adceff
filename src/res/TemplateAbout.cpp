#include "res/DialogTemplate.h"
#include "res/ResourceIds.h"
#include "res/Version.h"

// About NcvEdit (100): the program's name and version above a centred OK button.
namespace
{
const SControlTemplate s_about[] = {
    {EControlKind::Static, IDC_STATIC, "NetWare Corvane Configuration Utility\nVersion " NCV_VERSION, 7, 10,
     172, 18, SS_CENTER},
    {EControlKind::DefPushButton, 1, "OK", 68, 37, 50, 14, WS_GROUP | WS_TABSTOP},
};
} // namespace

extern const SDialogTemplate g_templateAbout = {
    IDD_ABOUTBOX, "About NcvEdit", 186, 58, "MS Sans Serif", 8,
    s_about, sizeof(s_about) / sizeof(s_about[0])};
