#pragma once

#include <fstream>
#include <sstream>
#include <string>

// The bytes of a file of tests/data/.
inline std::string readTestData(const std::string& name) {
  std::ifstream in(std::string(TEST_DATA_DIR) + "/" + name, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}
