#pragma once
#include <cstddef>
#include <string>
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
};
