/*
 * Command-line handling may finish the run with its own exit code; otherwise the editor window
 * starts.
 */
#include "command_line.h"
#include "my_app.h"

int main(int argc, char** argv) {
  if (auto exitCode = runCommandLine(argc, argv)) return *exitCode;
  return runMyApp(argc, argv);
}
