#pragma once
#include <ctime>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

// What the file system says of a file at one moment: whether it is there,
// which file it is, its size and its time of change. Equal stamps mean, as far
// as a look at the file can tell, that nobody replaced or wrote it in between.
struct SFileStamp
{
    bool bExists = false;
    dev_t nDevice = 0;
    ino_t nInode = 0;
    off_t nSize = 0;
    struct timespec modified = {};

    bool operator==(const SFileStamp& other) const;
};

// The stamp of the file that st describes.
SFileStamp FileStampOf(const struct stat& st);

// The stamp of the file at the path, its links followed; one that is not there
// when the path cannot be looked at.
SFileStamp FileStampOf(const std::string& strPath);
