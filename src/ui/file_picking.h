#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cubit/dialogs.h"

// Lets the user pick a media file in the open dialog (filtered to `fileExtensionList`, starting at
// `path`) and answers its path relative to the content file's folder with "/" separators. A file
// outside that folder is refused with a message; then, as after a cancel, nullopt.
std::optional<std::string> buildPickFile(Dialogs& dialogs, const std::string& path,
                                         const std::vector<std::string>& fileExtensionList);

// Opens the file that a field's text names (relative to the content file's folder) with its
// associated program; nothing for an empty text.
void openNamedFile(const std::string& path, const std::string& text);

// Tooltip of the open button: "열기 (" + full path + ")".
std::string openTooltip(const std::string& path, const std::string& text);
