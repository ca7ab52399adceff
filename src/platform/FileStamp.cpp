/*
 * Builds stamps from stat results and compares them field by field, down to the nanoseconds.
 */
#include "platform/FileStamp.h"

bool SFileStamp::operator==(const SFileStamp& other) const
{
    return bExists == other.bExists && nDevice == other.nDevice && nInode == other.nInode && nSize == other.nSize &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

SFileStamp FileStampOf(const struct stat& st)
{
    SFileStamp stamp;
    stamp.bExists = true;
    stamp.nDevice = st.st_dev;
    stamp.nInode = st.st_ino;
    stamp.nSize = st.st_size;
    stamp.modified = st.st_mtim;
    return stamp;
}

SFileStamp FileStampOf(const std::string& strPath)
{
    struct stat st;
    // Any failure of stat, not only a missing file, gives the default stamp, so two failed looks
    // compare equal.
    return ::stat(strPath.c_str(), &st) == 0 ? FileStampOf(st) : SFileStamp{};
}
