#pragma once

// NCV_ADDRESS_SANITIZER is 1 in a build checked by the address sanitizer, which
// takes any byte read outside an object for a fault and sees a use after free
// only of memory the heap handed out; 0 otherwise.
#if defined(__SANITIZE_ADDRESS__)
#define NCV_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NCV_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef NCV_ADDRESS_SANITIZER
#define NCV_ADDRESS_SANITIZER 0
#endif
