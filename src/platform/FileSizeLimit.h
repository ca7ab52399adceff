#pragma once

// A file-size limit (ulimit -f) ends a program that writes past it with
// SIGXFSZ, which would take every unsaved edit with it. From this call on the
// write fails with EFBIG instead, and the save reports it as it reports a full
// disk.
void ReportFileSizeLimitAsError();
