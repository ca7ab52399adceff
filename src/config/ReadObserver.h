#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Told of every entry the section reader stores, where it stands in the file:
// for a comparison that names lines, a listing that keeps them, and the like.
class CReadObserver
{
public:
    virtual ~CReadObserver() = default;
    // strRecord: the record as stored (for RESPONSE, as handed to the table
    // list, which may have refused it); nLine: the line the entry starts on;
    // itemLines: the line of each of the record's items, in order.
    virtual void EntryRead(const std::string& strName, const std::string& strRecord, std::size_t nLine,
                           const std::vector<std::size_t>& itemLines) = 0;

    // Whether the observer takes the events: each event the reader would
    // store goes to EventTaken instead, in the file's order, and the document
    // keeps none (a listing that prints them as they are read needs no
    // million records in memory). Such an observer hears of nothing else:
    // EntryRead is not called.
    virtual bool TakesEvents() const { return false; }
    // strRecord: the event's record as the document would have stored it;
    // valid during the call only.
    virtual void EventTaken(std::string_view strRecord) { static_cast<void>(strRecord); }

    // Whether the response records go past the document: each is checked as
    // the table list would check it, with the same reports, and none is kept;
    // the tables the document held before the reading stay as they were.
    // EntryRead is not called for them.
    virtual bool TakesTables() const { return false; }
};

// Takes every event and every response record and keeps none, for a run that
// wants only what reading reports: each report about them is made while they
// are read, so the document need not hold a million records to tell what is
// wrong with them.
class CRecordsPassedBy : public CReadObserver
{
public:
    void EntryRead(const std::string&, const std::string&, std::size_t, const std::vector<std::size_t>&) override {}
    bool TakesEvents() const override { return true; }
    bool TakesTables() const override { return true; }
};
