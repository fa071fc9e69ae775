// Writes a generated content file of about MEGABYTES megabytes to standard output, for measuring
// the command line beside other JSON tools on the same file.
#include <cstdio>
#include <string>

#include "documents.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Usage: write_document MEGABYTES > FILE\n");
    return 2;
  }
  const std::string text = generateDocument(std::stoul(argv[1]) << 20);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}
