#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "contents/contents.h"
#include "support/conformance_corpus.h"

// Every file of the public JSON conformance corpus: invalid JSON fails with a message, the rest is
// read or fails with a message, and nothing crashes or hangs.
TEST(JsonConformance, EveryFileReadsOrFailsWithAMessage) {
  SKIP_WITHOUT_CONFORMANCE_CORPUS();
  const std::filesystem::path& dir = kConformanceCorpus;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    ++files;
    try {
      contents::readContents(buffer.str());
      EXPECT_NE(name[0], 'n') << name << " was read";
    } catch (const contents::ReadError& e) {
      EXPECT_NE(std::string(e.what()), "") << name;
    }
  }
  EXPECT_GT(files, 300);
}
