#pragma once

// Whether the program is built with a sanitizer, for the few places that tell it what it cannot
// see or that measure what it changes. GCC names each by a macro of its own; clang, which builds
// the program on macOS, tells of each by __has_feature.

#if defined(__SANITIZE_ADDRESS__)
#define MV_ADDRESS_SANITIZER 1
#endif
#if defined(__SANITIZE_THREAD__)
#define MV_THREAD_SANITIZER 1
#endif
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MV_ADDRESS_SANITIZER 1
#endif
#if __has_feature(thread_sanitizer)
#define MV_THREAD_SANITIZER 1
#endif
#endif
