/*
 * Ignores the signal for the whole process, and programs started with exec inherit that.
 */
#include "platform/FileSizeLimit.h"

#include <csignal>

void ReportFileSizeLimitAsError()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
