/*
 * Gives today's date through one global pointer that starts at the system clock and returns to it
 * when set to null.
 */
#include "platform/Clock.h"

#include <ctime>

namespace
{
class CSystemClock : public CClock
{
public:
    SDate GetLocalDate() const override
    {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // tm_year counts from 1900 and tm_mon from 0: 124 and 0 become 2024 and 1.
        return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    }
};

CSystemClock g_systemClock;
CClock* g_pClock = &g_systemClock;
} // namespace

CClock* SetClock(CClock* pClock)
{
    CClock* pPrevious = g_pClock;
    g_pClock = pClock ? pClock : &g_systemClock;
    return pPrevious;
}

const CClock& GetClock()
{
    return *g_pClock;
}

bool IsLeapYear(int nYear)
{
    return (nYear % 4 == 0 && nYear % 100 != 0) || nYear % 400 == 0;
}

CFixedClock::CFixedClock(SDate date) : m_date(date), m_pPrevious(SetClock(this)) {}

// Clocks whose lives overlap must end in reverse order.
CFixedClock::~CFixedClock()
{
    SetClock(m_pPrevious);
}
