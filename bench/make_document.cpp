// make_document MEGABYTES OUT: writes a generated content file of about that size.
#include <fstream>
#include <iostream>
#include <string>

#include "documents.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_document MEGABYTES OUT\n";
    return 2;
  }
  const std::string text = generateDocument(std::stoul(argv[1]) * 1000 * 1000);
  std::ofstream(argv[2], std::ios::binary) << text;
  return 0;
}
