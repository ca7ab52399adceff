#pragma once
#include <vector>

// Where help goes: the help viewer window in the program, a recorder in tests.
// Contexts: HID_BASE_RESOURCE plus a template number for a window or dialog,
// HID_BASE_PROMPT plus a string number for a message box (MessageBox.h).
class CHelpService
{
public:
    virtual ~CHelpService() = default;
    // Shows the topic of a context; the index when the help file has no such topic.
    virtual void ShowContext(unsigned nContext) = 0;
    virtual void ShowIndex() = 0;
    // How to use help.
    virtual void ShowHelpOnHelp() = 0;
};

// Installs the service that help requests go to (nullptr: none); returns the
// one it replaces.
CHelpService* SetHelpService(CHelpService* pService);
// The installed service, never nullptr: std::logic_error when there is none.
CHelpService* GetHelpService();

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

    CHelpRecorder();
    ~CHelpRecorder() override;
    CHelpRecorder(const CHelpRecorder&) = delete;
    CHelpRecorder& operator=(const CHelpRecorder&) = delete;

    void ShowContext(unsigned nContext) override { m_requests.push_back({EKind::Context, nContext}); }
    void ShowIndex() override { m_requests.push_back({EKind::Index, 0}); }
    void ShowHelpOnHelp() override { m_requests.push_back({EKind::HelpOnHelp, 0}); }

    std::vector<SRequest> m_requests;

private:
    CHelpService* m_pPrevious;
};
