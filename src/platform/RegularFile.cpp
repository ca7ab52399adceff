/*
 * Opens the name first and then judges the open descriptor with fstat, so the type checked is that
 * of the very file returned, even if the name changes meanwhile.
 */
#include "platform/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

SRegularFile OpenRegularFile(const std::string& strPath, ELinks eLinks)
{
    SRegularFile file;
    // Without O_NONBLOCK, opening a pipe waits for a writer for ever.
    const int nFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (eLinks == ELinks::Refuse ? O_NOFOLLOW : 0);
    int fd;
    do
        fd = ::open(strPath.c_str(), nFlags);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
    {
        file.nError = errno;
        return file;
    }
    file.bFound = true;
    if (::fstat(fd, &file.st) != 0)
        file.nError = errno;
    else if (S_ISREG(file.st.st_mode))
    {
        // Only the open needed O_NONBLOCK; it is cleared alone, and the other status flags stay.
        const int nStatus = ::fcntl(fd, F_GETFL);
        if (nStatus >= 0)
            static_cast<void>(::fcntl(fd, F_SETFL, nStatus & ~O_NONBLOCK));
        file.fd = fd;
        return file;
    }
    ::close(fd);
    return file;
}
