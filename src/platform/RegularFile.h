#pragma once
#include <string>
#include <sys/stat.h>

// A file opened for reading as the program opens the files it reads: opening
// never waits (on a pipe that has no writer, on a device), no terminal becomes
// the program's, and what is not a regular file is refused before a byte of it
// is read.
struct SRegularFile
{
    // Open for reading, close-on-exec and blocking; the caller closes it.
    // -1 when the name gave no regular file.
    int fd = -1;
    // Whether the name could be opened at all, a regular file or not.
    bool bFound = false;
    // fd -1: the system's reason, or 0 when the name is something else than a
    // regular file (a directory, a pipe, a device, a socket).
    int nError = 0;
    // fd set: the file as it was opened.
    struct stat st = {};
};

enum class ELinks
{
    Follow, // as the kernel follows them
    Refuse, // the name itself must be the file
};

SRegularFile OpenRegularFile(const std::string& strPath, ELinks eLinks = ELinks::Follow);
