#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>

// A broken promise ends the run with what was expected, so that libFuzzer keeps
// the input as a finding and its log says which check failed.
inline void Check(bool bCondition, const char* pszWhat)
{
    if (bCondition)
        return;
    std::fprintf(stderr, "CHECK FAILED: %s\n", pszWhat);
    std::abort();
}

// The same, with the two texts that should have been equal.
inline void CheckEqual(const std::string& strExpected, const std::string& strActual, const char* pszWhat)
{
    if (strExpected == strActual)
        return;
    std::fprintf(stderr, "CHECK FAILED: %s\n--- expected (%zu bytes)\n%s\n--- actual (%zu bytes)\n%s\n---\n", pszWhat,
                 strExpected.size(), strExpected.c_str(), strActual.size(), strActual.c_str());
    std::abort();
}
