#pragma once
#include "platform/Help.h"

#include <vector>

// A help service for tests: records every request. Installs itself while it lives.
class CHelpRecorder : public CHelpService
{
public:
    enum class EKind
    {
        Context,
        Index,
        HelpOnHelp,
    };
    struct SRequest
    {
        EKind eKind;
        unsigned nContext; // 0 unless eKind is Context
        bool operator==(const SRequest&) const = default;
    };

    CHelpRecorder() = default;
    CHelpRecorder(const CHelpRecorder&) = delete;
    CHelpRecorder& operator=(const CHelpRecorder&) = delete;

    void ShowContext(unsigned nContext) override { m_requests.push_back({EKind::Context, nContext}); }
    void ShowIndex() override { m_requests.push_back({EKind::Index, 0}); }
    void ShowHelpOnHelp() override { m_requests.push_back({EKind::HelpOnHelp, 0}); }

    std::vector<SRequest> m_requests;

private:
    CScopedService<CHelpService> m_installed{this};
};
