#include <cstdio>

#include "command_line.h"

int main(int argc, char** argv) {
  if (auto exitCode = runCommandLine(argc, argv)) return *exitCode;
  std::fprintf(stderr, "The editor window is not built yet; use --check or --format.\n");
  return 1;
}
