#pragma once

// The local calendar date, behind an interface so that tests can fix "today".

struct SDate
{
    int nYear;  // e.g. 2024
    int nMonth; // 1 to 12
    int nDay;   // 1 to 31
};

class CClock
{
public:
    virtual ~CClock() = default;
    virtual SDate GetLocalDate() const = 0;
};

// Installs the clock that GetClock() answers with (nullptr: the system clock again);
// returns the one it replaces.
CClock* SetClock(CClock* pClock);
const CClock& GetClock();

// Gregorian rule: every fourth year, but not centuries unless divisible by 400.
bool IsLeapYear(int nYear);

// A clock for tests that always shows the same date. Installs itself while it lives.
class CFixedClock : public CClock
{
public:
    explicit CFixedClock(SDate date);
    ~CFixedClock() override;
    CFixedClock(const CFixedClock&) = delete;
    CFixedClock& operator=(const CFixedClock&) = delete;

    SDate GetLocalDate() const override { return m_date; }
    void SetDate(SDate date) { m_date = date; }

private:
    SDate m_date;
    CClock* m_pPrevious;
};
