#include "platform/Help.h"

namespace
{
class CSilentHelp : public CHelpService
{
public:
    void ShowContext(unsigned) override {}
    void ShowIndex() override {}
    void ShowHelpOnHelp() override {}
};

CSilentHelp g_silent;
CHelpService* g_pService = &g_silent;
} // namespace

CHelpService* SetHelpService(CHelpService* pService)
{
    CHelpService* pOld = g_pService;
    g_pService = pService ? pService : &g_silent;
    return pOld;
}

CHelpService* GetHelpService()
{
    return g_pService;
}

CHelpRecorder::CHelpRecorder() : m_pPrevious(SetHelpService(this)) {}

CHelpRecorder::~CHelpRecorder()
{
    SetHelpService(m_pPrevious);
}
