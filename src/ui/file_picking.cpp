/*
 * Helpers for fields that name media files relative to the content file's folder, built on paths
 * and desktop.
 */
#include "ui/file_picking.h"

#include "platform/desktop.h"
#include "platform/paths.h"

std::optional<std::string> buildPickFile(Dialogs& dialogs, const std::string& path,
                                         const std::vector<std::string>& fileExtensionList) {
  const auto picked = dialogs.openFile(
      {.title = "", .fileName = "", .initialLocation = path, .extensions = fileExtensionList});
  // A cancelled dialog and an empty pick both answer nullopt, without a message.
  if (!picked || picked->empty()) return std::nullopt;
  // Any path that relativeMediaPath can make is answered; only when it has none does the user see
  // the message.
  if (auto relative = paths::relativeMediaPath(path, *picked)) return relative;
  dialogs.message("선택한 파일('" + *picked + "')은 소스('" + path +
                      "')와 같은 폴더 또는 하위 폴더에 있지 않은 파일입니다.",
                  {"확인"});
  return std::nullopt;
}

void openNamedFile(const std::string& path, const std::string& text) {
  if (text.empty()) return;
  desktop::openFile(paths::fullMediaPath(path, text));
}

// There is no check for an empty text: even then the tooltip shows fullMediaPath of the empty
// name.
std::string openTooltip(const std::string& path, const std::string& text) {
  return "열기 (" + paths::fullMediaPath(path, text) + ")";
}
