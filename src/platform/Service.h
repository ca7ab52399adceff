#pragma once
#include <type_traits>
#include <utility>

// One installed implementation for each service the editor reaches through an
// interface: the clipboard, the wait cursor, help, message boxes, the file
// dialogs and the modal runner. The program installs the real ones when it
// starts, a test its doubles for a scope:
//
//   CScopedService help(&viewer);            // the interface from the class
//   GetService<CHelpService>()->ShowIndex();
//
// An interface names itself as ServiceInterface; a service class that derives
// from it installs under that interface, never under its own name.

// What GetService returns while none is installed: nullptr, unless the interface
// names a stand-in by specialising this (an empty clipboard, a silent cursor).
template <class TService>
struct SServiceFallback
{
    static TService* Get() { return nullptr; }
};

template <class TService>
class CServiceRegistry
{
    static_assert(std::is_same_v<typename TService::ServiceInterface, TService>,
                  "a service installs under its interface");

public:
    // nullptr goes back to the fallback. Returns what was installed before.
    static TService* Install(TService* pService) { return std::exchange(s_pInstalled, pService); }
    static TService* Get() { return s_pInstalled ? s_pInstalled : SServiceFallback<TService>::Get(); }

private:
    static inline TService* s_pInstalled = nullptr;
};

template <class TService>
TService* InstallService(TService* pService)
{
    return CServiceRegistry<TService>::Install(pService);
}

template <class TService>
TService* GetService()
{
    return CServiceRegistry<TService>::Get();
}

// Installs a service for a scope and brings the previous one back when the
// scope ends, also when an exception leaves it. Scopes nest.
template <class TService>
class CScopedService
{
public:
    explicit CScopedService(std::type_identity_t<TService>* pService) : m_pPrevious(CServiceRegistry<TService>::Install(pService)) {}
    ~CScopedService() { CServiceRegistry<TService>::Install(m_pPrevious); }
    CScopedService(const CScopedService&) = delete;
    CScopedService& operator=(const CScopedService&) = delete;

private:
    TService* m_pPrevious;
};

// The interface comes from the class installed: CScopedService boxes(&qtBoxes).
template <class T>
CScopedService(T*) -> CScopedService<typename T::ServiceInterface>;
