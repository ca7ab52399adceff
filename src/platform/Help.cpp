#include "platform/Help.h"

#include <stdexcept>

// Makes a help request without an installed service throw instead of returning nullptr.
CHelpService* SServiceFallback<CHelpService>::Get()
{
    throw std::logic_error("no help service is installed");
}
