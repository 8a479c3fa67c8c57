#pragma once

namespace eng {

// A browser build without shared memory has one thread: work that would go to helper threads is
// done where it is first needed instead.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kHelperThreads = false;
#else
inline constexpr bool kHelperThreads = true;
#endif

}  // namespace eng
