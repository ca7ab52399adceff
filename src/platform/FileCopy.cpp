/*
 * Copies content and extended attributes between open descriptors and compares contents. Reads and
 * writes of content name their position explicitly, so the descriptors' own offsets neither matter
 * nor move. Interrupted calls are repeated and partial ones continued. The copying functions
 * return 0 or an error number, taken from errno right after the failing call.
 */
#include "platform/FileCopy.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace
{
constexpr std::size_t BLOCK_SIZE = 64 * 1024;

bool NoAttributesHere(int nError)
{
    return nError == ENOTSUP || nError == EOPNOTSUPP || nError == ENOSYS;
}

// The whole list or value, however big it has become since it was measured.
template <typename F>
int ReadGrowing(std::vector<char>& buffer, F fnRead, ssize_t& nLength)
{
    // Asks for the size with an empty buffer, then reads. If the data grew in between, the read
    // fails with ERANGE and both steps are repeated.
    for (;;)
    {
        nLength = fnRead(nullptr, 0);
        if (nLength < 0)
            return errno;
        // The extra byte keeps the size above 0, since a call with size 0 would only measure
        // again. Callers must therefore use nLength, not the buffer's size.
        buffer.resize(static_cast<std::size_t>(nLength) + 1);
        nLength = fnRead(buffer.data(), buffer.size());
        if (nLength >= 0)
            return 0;
        if (errno != ERANGE)
            return errno;
    }
}
} // namespace

int CopyFileContent(int fdFrom, int fdTo)
{
    std::vector<char> buffer(BLOCK_SIZE);
    off_t nOffset = 0;
    for (;;)
    {
        ssize_t nRead = ::pread(fdFrom, buffer.data(), buffer.size(), nOffset);
        if (nRead < 0)
        {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (nRead == 0)
            break;
        // A write may take only part of the block: after 40000 of 65536 bytes, the next one writes
        // the remaining 25536 at nOffset + 40000.
        for (ssize_t nDone = 0; nDone < nRead;)
        {
            ssize_t n = ::pwrite(fdTo, buffer.data() + nDone, static_cast<std::size_t>(nRead - nDone), nOffset + nDone);
            if (n < 0)
            {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            // A write that makes no progress would repeat forever, so it counts as a full device.
            if (n == 0)
                return ENOSPC;
            nDone += n;
        }
        nOffset += nRead;
    }
    // Cuts off what a longer earlier content left behind the copied bytes; the sync comes after
    // it, so that it covers the new length too.
    if (::ftruncate(fdTo, nOffset) != 0 || ::fsync(fdTo) != 0)
        return errno;
    return 0;
}

bool HoldSameBytes(int fdA, int fdB)
{
    struct stat stA;
    struct stat stB;
    // Different sizes settle the answer without reading any content.
    if (::fstat(fdA, &stA) != 0 || ::fstat(fdB, &stB) != 0 || stA.st_size != stB.st_size)
        return false;
    std::vector<char> bufferA(BLOCK_SIZE);
    std::vector<char> bufferB(BLOCK_SIZE);
    for (off_t nOffset = 0;;)
    {
        ssize_t nRead = ::pread(fdA, bufferA.data(), bufferA.size(), nOffset);
        if (nRead < 0 && errno == EINTR)
            continue;
        // At the end of A, B must end too; this catches a B that has grown since the sizes were
        // compared.
        if (nRead <= 0)
            return nRead == 0 && ::pread(fdB, bufferB.data(), 1, nOffset) == 0;
        // Reads from B exactly as many bytes as A gave, in several steps if need be, so that the
        // same ranges are compared.
        for (ssize_t nDone = 0; nDone < nRead;)
        {
            ssize_t n = ::pread(fdB, bufferB.data() + nDone, static_cast<std::size_t>(nRead - nDone), nOffset + nDone);
            if (n < 0 && errno == EINTR)
                continue;
            // A result of 0 means that B ended before A.
            if (n <= 0)
                return false;
            nDone += n;
        }
        if (std::memcmp(bufferA.data(), bufferB.data(), static_cast<std::size_t>(nRead)) != 0)
            return false;
        nOffset += nRead;
    }
}

int CopyExtendedAttributes(int fdFrom, int fdTo)
{
    std::vector<char> names;
    ssize_t nNames = 0;
    // A source whose file system has no attributes has nothing to copy, which is success. A target
    // that refuses one is an error below.
    if (int nError = ReadGrowing(
            names, [&](char* p, std::size_t n) { return ::flistxattr(fdFrom, p, n); }, nNames))
        return NoAttributesHere(nError) ? 0 : nError;
    std::vector<char> value;
    // The names lie one after another, each ended by a zero byte: in "user.a", "user.b" the second
    // starts at 7.
    for (const char* pszName = names.data(); pszName < names.data() + nNames; pszName += std::strlen(pszName) + 1)
    {
        ssize_t nValue = 0;
        if (int nError = ReadGrowing(
                value, [&](char* p, std::size_t n) { return ::fgetxattr(fdFrom, pszName, p, n); }, nValue))
        {
            if (nError == ENODATA)
                continue; // gone since the list was read
            return nError;
        }
        // Flag 0 creates the attribute or replaces its value; attributes that only the target has
        // stay.
        if (::fsetxattr(fdTo, pszName, value.data(), static_cast<std::size_t>(nValue), 0) != 0)
            return errno;
    }
    return 0;
}
