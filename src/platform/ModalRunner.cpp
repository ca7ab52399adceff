/*
 * Keeps the current modal runner in a pointer; installing another returns the previous one.
 */
#include "platform/ModalRunner.h"

namespace
{
CModalRunner* g_pRunner = nullptr;
}

CModalRunner* SetModalRunner(CModalRunner* pRunner)
{
    CModalRunner* pOld = g_pRunner;
    g_pRunner = pRunner;
    return pOld;
}

CModalRunner* GetModalRunner()
{
    return g_pRunner;
}
