#pragma once

namespace velmo::test {

// How many times longer this build's code may take than a plain build's: sanitized code runs
// several times slower, and its build gives each test three times as long
// (cmake/VelmoTargets.cmake). A bound on how long the program takes is multiplied by it.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kTimeFactor = 3;
#else
constexpr int kTimeFactor = 1;
#endif

} // namespace velmo::test
