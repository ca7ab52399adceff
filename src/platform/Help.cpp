#include "platform/Help.h"

#include <stdexcept>

namespace
{
CHelpService* g_pService = nullptr;
} // namespace

CHelpService* SetHelpService(CHelpService* pService)
{
    CHelpService* pOld = g_pService;
    g_pService = pService;
    return pOld;
}

CHelpService* GetHelpService()
{
    if (!g_pService)
        throw std::logic_error("no help service is installed");
    return g_pService;
}

CHelpRecorder::CHelpRecorder() : m_pPrevious(SetHelpService(this)) {}

CHelpRecorder::~CHelpRecorder()
{
    SetHelpService(m_pPrevious);
}
