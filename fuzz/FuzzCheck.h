#pragma once
// A property that does not hold is a finding: report it and abort, so libFuzzer saves the
// input as a crash case.
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(cond)                                                                 \
  do {                                                                                   \
    if (!(cond)) {                                                                       \
      std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #cond);   \
      std::abort();                                                                      \
    }                                                                                    \
  } while (0)
