#pragma once
#include <iosfwd>
#include <string>
#include <vector>

class CReadObserver;
class CZelDoc;

// The command-line mode: checks, lists, creates and re-saves configuration files
// with the editor's own code, opening no window. Messages the editor would show
// in a box go to err, one a line, as FILE:LINE: message.

// The argument that ends the options: every argument after it is a file.
constexpr const char END_OF_OPTIONS[] = "--";

// Whether these arguments (without the program name) ask for the command-line
// mode: the first one is an option other than "--".
bool IsCommandLineMode(const std::vector<std::string>& args);

// Runs the mode and returns the exit status: 0 success, 1 problems found or a
// save failed, 2 a file could not be read or the command line is wrong. From
// here on SIGTERM, SIGINT and SIGHUP end the program by the signal, after the
// save that is running has removed its temporary file.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

void PrintUsage(std::ostream& stream);

// Opens strFile into doc as File Open does; false, after saying why on err,
// when it cannot be read.
bool OpenDocument(CZelDoc& doc, const std::string& strFile, std::ostream& err);
// The same, with observer told of the entries as they are read (it is the
// document's read observer for this reading only).
bool OpenDocument(CZelDoc& doc, const std::string& strFile, std::ostream& err, CReadObserver& observer);

// Told by a program that ends as soon as RunCommandLine returns: the run's last
// document is then left to the system, not taken apart.
void SetCommandLineEndsProcess(bool bEnds);
