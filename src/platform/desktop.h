#pragma once

#include <string>

namespace desktop {

// The application's version, from the build.
std::string appVersion();

// Address of the tool's download page: the build's default, unless the settings name another
// (key "downloadUrl").
std::string downloadUrl();

// Opens an address in the default browser; failures are not reported.
void openUrl(const std::string& url);

// Opens a file with the program associated with its type: `explorer` with the path as its only
// argument on Windows, the desktop's opener elsewhere. Never through a shell.
void openFile(const std::string& fullPath);

}  // namespace desktop
