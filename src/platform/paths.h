#pragma once

#include <optional>
#include <string>

// Path arithmetic on plain text, in the style of Windows (backslashes, drive letters, names
// compared without regard to letter case) or of POSIX. The app uses the host's style; the tests
// run both on every host.
namespace paths {

enum class Style { Windows, Posix };

// The style of the machine the program runs on.
Style hostStyle();

// Short form of the content file path for the top bar: root + ".." + folder name + sep + file,
// for example C:\work\contents\guide.txt gives C:\..contents\guide.txt.
std::string shortPath(const std::string& path, Style style = hostStyle());

// The path of `file` relative to the folder that holds the content file `contentPath`, with "/"
// as separator; nullopt when `file` is not in that folder or below it. When `contentPath` is
// empty, the file's own name.
std::optional<std::string> relativeMediaPath(const std::string& contentPath,
                                             const std::string& file, Style style = hostStyle());

// Full path F of the file that a field names: the folder of `contentPath` joined with `text`,
// in the style's separators (on Windows every slash becomes a backslash).
std::string fullMediaPath(const std::string& contentPath, const std::string& text,
                          Style style = hostStyle());

// The last component of a path ("" when it ends with a separator).
std::string fileName(const std::string& path, Style style = hostStyle());

}  // namespace paths
