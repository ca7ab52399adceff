#pragma once
#include "config/ReportSink.h"
#include "config/ZelDoc.h"
#include "platform/FileException.h"

#include <string>
#include <vector>

// What one save came to.
struct SSaveResult
{
    bool bSaved = false;
    std::string strError;               // the system's reason of a file error
    std::string strErrorFile;           // the file it names
    std::vector<std::string> messages;  // what the writer told the user
};

inline SSaveResult Save(CZelDoc& doc, const std::string& strPath)
{
    CReportList sink;
    doc.SetReportSink(&sink);
    SSaveResult result;
    try
    {
        result.bSaved = doc.OnSaveDocument(strPath);
    }
    catch (const CFileException& e)
    {
        result.strError = e.GetReason();
        result.strErrorFile = e.GetFileName();
    }
    doc.SetReportSink(nullptr);
    for (const auto& report : sink.m_reports)
        result.messages.push_back(report.strText);
    return result;
}
