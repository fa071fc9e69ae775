#pragma once

#include <optional>

// The tool's command line without a window (--check, --format, --help, --version). Answers the
// exit code when the arguments asked for one of these, nullopt when the editor should start.
std::optional<int> runCommandLine(int argc, char** argv);
