/*
 * Splits, joins and compares paths as plain text, in Windows or POSIX style, without touching the
 * disk. rootLength decides the root prefix and every other helper builds on it: lastSeparator
 * searches only after the root, folderPart keeps the root, and normalized turns a path into a root
 * plus names with "." and ".." resolved. relativeMediaPath compares the normalized folder of the
 * content file with the normalized target, name by name. fullMediaPath joins a field's text to
 * that folder and takes absolute texts as they are.
 */
#include "platform/paths.h"

#include <QString>
#include <vector>

namespace paths {

namespace {

bool isSeparator(char c, Style style) { return c == '/' || (style == Style::Windows && c == '\\'); }

char separator(Style style) { return style == Style::Windows ? '\\' : '/'; }

bool isDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Length of the root prefix: "/" on POSIX; "C:\", "C:" (drive-relative) or "\" on Windows.
size_t rootLength(const std::string& path, Style style) {
  if (style == Style::Windows && path.size() >= 2 && isDriveLetter(path[0]) && path[1] == ':') {
    // Example: "C:\x" gives 3 and "C:x" gives 2 (drive-relative), while "\x" falls through to the
    // check below and gives 1.
    return path.size() >= 3 && isSeparator(path[2], style) ? 3 : 2;
  }
  return !path.empty() && isSeparator(path[0], style) ? 1 : 0;
}

std::string withSeparators(std::string text, Style style) {
  for (char& c : text) {
    if (isSeparator(c, style)) c = separator(style);
  }
  return text;
}

std::string rootOf(const std::string& path, Style style) {
  return withSeparators(path.substr(0, rootLength(path, style)), style);
}

// Index of the last separator after the root, or npos.
size_t lastSeparator(const std::string& path, Style style) {
  const size_t root = rootLength(path, style);
  // The loop stops before the root, so the root's own separator is never returned: "/a" gives
  // npos.
  for (size_t i = path.size(); i > root; --i) {
    if (isSeparator(path[i - 1], style)) return i - 1;
  }
  return std::string::npos;
}

// The path without its last component; the root stays ("C:\" for C:\guide.txt).
std::string folderPart(const std::string& path, Style style) {
  const size_t root = rootLength(path, style);
  size_t end = lastSeparator(path, style);
  if (end == std::string::npos) return path.substr(0, root);
  while (end > root && isSeparator(path[end - 1], style)) --end;
  return path.substr(0, end);
}

bool sameName(const std::string& a, const std::string& b, Style style) {
  if (style == Style::Posix) return a == b;
  // On Windows the comparison ignores letter case through QString, so "Media" and "media" match.
  return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

struct Parts {
  std::string root;
  std::vector<std::string> names;
};

// Splits a path into its root and its names, dropping "." and resolving ".." by text alone, so
// that a/../b and b compare equal.
Parts normalized(const std::string& path, Style style) {
  Parts parts{rootOf(path, style), {}};
  // Only a root that ends in a separator is absolute; "C:" alone is drive-relative and keeps
  // leading "..".
  const bool absolute = !parts.root.empty() && isSeparator(parts.root.back(), style);
  size_t start = parts.root.size();
  while (start <= path.size()) {
    size_t end = start;
    while (end < path.size() && !isSeparator(path[end], style)) ++end;
    const std::string name = path.substr(start, end - start);
    if (name == "..") {
      // ".." removes the last name unless that name is itself a kept "..". At an absolute root it
      // is dropped, so "/.." gives "/"; in a relative path it is kept, so "../a" keeps "..".
      // Example: "a/../b" gives the names {b}.
      if (!parts.names.empty() && parts.names.back() != "..") {
        parts.names.pop_back();
      } else if (!absolute) {
        parts.names.push_back(name);
      }
    } else if (!name.empty() && name != ".") {
      parts.names.push_back(name);
    }
    start = end + 1;
  }
  return parts;
}

}  // namespace

Style hostStyle() {
#ifdef _WIN32
  return Style::Windows;
#else
  return Style::Posix;
#endif
}

std::string fileName(const std::string& path, Style style) {
  const size_t sep = lastSeparator(path, style);
  return path.substr(sep == std::string::npos ? rootLength(path, style) : sep + 1);
}

std::string shortPath(const std::string& path, Style style) {
  if (path.empty()) return {};
  const std::string folderName = fileName(folderPart(path, style), style);
  // Example: "/home/u/guide.txt" gives folderPart "/home/u" and folder name "u", so the result is
  // "/..u/guide.txt".
  return rootOf(path, style) + ".." + folderName + separator(style) + fileName(path, style);
}

std::optional<std::string> relativeMediaPath(const std::string& contentPath,
                                             const std::string& file, Style style) {
  // A file path that ends in a separator has no name and yields nullopt.
  if (contentPath.empty()) {
    std::string name = fileName(file, style);
    if (name.empty()) return std::nullopt;
    return name;
  }
  const Parts folder = normalized(folderPart(contentPath, style), style);
  const Parts target = normalized(file, style);
  // The roots must match ("C:\" against "D:\" fails). The target also needs at least one name
  // beyond the folder's, so the folder itself yields nullopt.
  if (!sameName(folder.root, target.root, style)) return std::nullopt;
  if (target.names.size() <= folder.names.size()) return std::nullopt;
  for (size_t i = 0; i < folder.names.size(); ++i) {
    if (!sameName(folder.names[i], target.names[i], style)) return std::nullopt;
  }
  std::string relative;
  for (size_t i = folder.names.size(); i < target.names.size(); ++i) {
    // Only possible below a relative folder: a/../../x climbs out of it.
    if (target.names[i] == "..") return std::nullopt;
    if (!relative.empty()) relative += '/';
    relative += target.names[i];
  }
  return relative;
}

std::string fullMediaPath(const std::string& contentPath, const std::string& text, Style style) {
  const std::string folder = folderPart(contentPath, style);
  const size_t textRoot = rootLength(text, style);
  std::string joined;
  if (text.empty()) {
    joined = folder;
  } else if (folder.empty() || (textRoot > 0 && (style == Style::Posix || textRoot >= 2))) {
    joined = text;
  } else if (textRoot > 0) {
    // "\x" on Windows means the root of the content file's drive.
    joined = (rootLength(folder, style) >= 2 ? folder.substr(0, 2) : std::string()) + text;
  } else {
    // Example: folder "C:" and text "a.png" give "C:a.png"; folder "/" gives "/a.png"; folder
    // "/home" gives "/home/a.png".
    const bool bareRoot =
        isSeparator(folder.back(), style) || rootLength(folder, style) == folder.size();
    joined = folder + (bareRoot ? "" : std::string(1, separator(style))) + text;
  }
  // In POSIX style a backslash is an ordinary name character and stays as it is.
  return style == Style::Windows ? withSeparators(joined, style) : joined;
}

}  // namespace paths
