#pragma once

#include <gtest/gtest.h>

#include <filesystem>

// The public JSON conformance corpus comes with the shared folder beside the repository, not with
// the repository. Every test that reads it skips without it, all with the same message, so that a
// run without the folder says what it did not check instead of passing on nothing.
inline const std::filesystem::path kConformanceCorpus = JSON_CONFORMANCE_DIR;

#define SKIP_WITHOUT_CONFORMANCE_CORPUS()                                                \
  if (!std::filesystem::is_directory(kConformanceCorpus))                                \
  GTEST_SKIP() << "JSON conformance corpus not found at " << kConformanceCorpus.string() \
               << " (the shared folder beside the repository): its checks did not run"
