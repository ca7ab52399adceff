#pragma once
// How a benchmark of the editor's files starts: the built-in response tables
// loaded, as the editor loads them when it starts, and a scratch folder of the
// run's own for the files it writes, removed with everything in it at the end.
#include "config/BuiltInTables.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

class CBenchStart
{
public:
    // pszName tells whose the folder is: "/tmp/ncvedit-<pszName>-XXXXXX". A
    // benchmark without its folder measures nothing: the program ends, status 1.
    explicit CBenchStart(const char* pszName)
    {
        LoadBuiltInTables();
        std::string strTemplate =
            (std::filesystem::temp_directory_path() / (std::string("ncvedit-") + pszName + "-XXXXXX")).string();
        if (!::mkdtemp(strTemplate.data()))
        {
            std::perror(strTemplate.c_str());
            std::exit(1);
        }
        m_dir = strTemplate;
    }
    ~CBenchStart()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    CBenchStart(const CBenchStart&) = delete;
    CBenchStart& operator=(const CBenchStart&) = delete;

    const std::filesystem::path& Dir() const { return m_dir; }

private:
    std::filesystem::path m_dir;
};
