/*
 * Gathers the dialog templates, each a separate global constant, into one table of pointers,
 * searched by number or handed out whole. Both functions return pointers to static data, which the
 * caller must not free. A new template needs both a declaration and a table entry here, or neither
 * function will find it.
 */
#include "res/DialogTemplate.h"

// The extern is required: a const object at namespace scope otherwise has internal linkage and
// could not be shared between source files.
extern const SDialogTemplate g_templateStatus;
extern const SDialogTemplate g_templateVolumeMount;
extern const SDialogTemplate g_templateAlertMonitor;
extern const SDialogTemplate g_templateConnectionMonitor;
extern const SDialogTemplate g_templateRemoteCommand;
extern const SDialogTemplate g_templateScheduleEvent;
extern const SDialogTemplate g_templateDosScan;
extern const SDialogTemplate g_templateResponseTables;
extern const SDialogTemplate g_templateAbout;
extern const SDialogTemplate g_templateLocalRemote;
extern const SDialogTemplate g_templateServerScan;
extern const SDialogTemplate g_templateNewVolumes;
extern const SDialogTemplate g_templateTableName;
extern const SDialogTemplate g_templateResponseEntry;
extern const SDialogTemplate g_templateFileAccess;

namespace
{
// By template number.
const SDialogTemplate* const s_templates[] = {
    &g_templateStatus,        &g_templateVolumeMount,  &g_templateAlertMonitor,
    &g_templateConnectionMonitor, &g_templateRemoteCommand, &g_templateScheduleEvent,
    &g_templateDosScan,       &g_templateResponseTables, &g_templateAbout,
    &g_templateLocalRemote,   &g_templateServerScan,   &g_templateNewVolumes,
    &g_templateTableName,     &g_templateResponseEntry, &g_templateFileAccess,
};
constexpr std::size_t s_nTemplates = sizeof(s_templates) / sizeof(s_templates[0]);
} // namespace

const SDialogTemplate* FindDialogTemplate(unsigned nID)
{
    // A linear search, so a lookup does not depend on the table's order.
    for (const SDialogTemplate* pTemplate : s_templates)
        if (pTemplate->nID == nID)
            return pTemplate;
    return nullptr;
}

const SDialogTemplate* const* AllDialogTemplates(std::size_t& nCount)
{
    nCount = s_nTemplates;
    return s_templates;
}
