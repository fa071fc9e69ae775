/*
 * Checks the path helpers of platform/paths.h against tables of inputs, once for each path style.
 * Each test walks its table and compares one helper's result with the expected value, and
 * SCOPED_TRACE names the input of any failing row. Windows rows accept both slash kinds as
 * separators, while POSIX rows treat a backslash as an ordinary character of a name.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using paths::Style;
// One-letter aliases keep each table row on a single line.
constexpr Style W = Style::Windows;
constexpr Style P = Style::Posix;

// One table row: the style to pass, the path to shorten or split, and the exact string expected
// back.
struct Case {
  Style style;
  std::string input;
  std::string expected;
};

// The short form keeps the root or drive, then two dots joined to the last directory name, then
// the file name. C:\work\contents\guide.txt keeps C:\, drops work and gives
// C:\..contents\guide.txt. With no directory the dots stand alone, as in C:\..\guide.txt, and an
// empty path stays empty.
TEST(Paths, ShortPath) {
  const std::vector<Case> cases = {
      {W, R"(C:\work\contents\guide.txt)", R"(C:\..contents\guide.txt)"},
      {W, R"(C:\guide.txt)", R"(C:\..\guide.txt)"},
      {W, R"(D:\a\b\c\file.txt)", R"(D:\..c\file.txt)"},
      {W, "C:/work/contents/guide.txt", R"(C:\..contents\guide.txt)"},
      {W, R"(contents\guide.txt)", R"(..contents\guide.txt)"},
      {W, "guide.txt", R"(..\guide.txt)"},
      {P, "/home/a/c/guide.txt", "/..c/guide.txt"},
      {P, "/guide.txt", "/../guide.txt"},
      {P, R"(/home/a\b/guide.txt)", R"(/..a\b/guide.txt)"},
      {W, "", ""},
      {P, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(paths::shortPath(c.input, c.style), c.expected);
  }
}

// The name is whatever follows the last separator. On Windows the drive colon also ends the
// prefix, so C:guide.txt gives guide.txt, and a trailing separator gives an empty name.
TEST(Paths, FileName) {
  const std::vector<Case> cases = {
      {W, R"(C:\work\guide.txt)", "guide.txt"},
      {W, "C:/work/guide.txt", "guide.txt"},
      {W, "C:guide.txt", "guide.txt"},
      {W, R"(C:\work\)", ""},
      {P, "/home/a/guide.txt", "guide.txt"},
      {P, R"(/home/a\guide.txt)", R"(a\guide.txt)"},
      {P, "guide.txt", "guide.txt"},
      {P, "/home/a/", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(paths::fileName(c.input, c.style), c.expected);
  }
}

// The file must lie under the content file's directory, compared whole component by component
// after . and .. are resolved, and the remainder comes back with forward slashes. Windows compares
// without regard to case but keeps the file's own case (IMG/Logo.png), while POSIX compares
// exactly. A file outside, on another drive, equal to the directory itself, relative against an
// absolute content path or climbing above a relative one gives no result. An empty content path
// yields just the file name.
TEST(Paths, RelativeMediaPath) {
  struct Pick {
    Style style;
    std::string contentPath;
    std::string file;
    std::optional<std::string> expected;
  };
  const std::string content = R"(C:\work\contents\guide.txt)";
  const std::vector<Pick> cases = {
      {W, content, R"(C:\work\contents\logo.png)", "logo.png"},
      {W, content, R"(C:\work\contents\img\sub\logo.png)", "img/sub/logo.png"},
      {W, content, R"(c:\WORK\Contents\logo.png)", "logo.png"},
      {W, content, R"(C:\work\contents\IMG\Logo.png)", "IMG/Logo.png"},
      {W, content, R"(C:\work\other\logo.png)", std::nullopt},
      {W, content, R"(D:\media\logo.png)", std::nullopt},
      {W, content, R"(C:\work\contents\.hidden.png)", ".hidden.png"},
      {W, content, "C:/work/contents/img/logo.png", "img/logo.png"},
      {W, content, R"(C:\work\contents\.\img\..\logo.png)", "logo.png"},
      {W, content, R"(C:\work\contents\..\contents2\logo.png)", std::nullopt},
      {W, content, R"(C:\work\contentsX\logo.png)", std::nullopt},
      {W, content, R"(C:\work\contents)", std::nullopt},
      {W, content, R"(C:\work\logo.png)", std::nullopt},
      {W, R"(C:\guide.txt)", R"(C:\img\logo.png)", "img/logo.png"},
      {W, "", R"(C:\work\other\logo.png)", "logo.png"},
      {W, "", "C:/work/other/logo.png", "logo.png"},
      {P, "/home/a/c/guide.txt", "/home/a/c/logo.png", "logo.png"},
      {P, "/home/a/c/guide.txt", "/home/a/c/img/sub/logo.png", "img/sub/logo.png"},
      {P, "/home/a/c/guide.txt", "/home/a/C/logo.png", std::nullopt},
      {P, "/home/a/c/guide.txt", "/home/a/c/../d/x.png", std::nullopt},
      {P, "/home/a/c/guide.txt", "/home/a/d/../c/x.png", "x.png"},
      {P, "/home/a/c/guide.txt", "/home/a/d/x.png", std::nullopt},
      {P, "/home/a/c/guide.txt", "home/a/c/x.png", std::nullopt},
      {P, "/guide.txt", "/img/logo.png", "img/logo.png"},
      {P, "guide.txt", "../x.png", std::nullopt},
      {P, "", "/home/a/c/logo.png", "logo.png"},
  };
  for (const Pick& c : cases) {
    SCOPED_TRACE(c.contentPath + " | " + c.file);
    EXPECT_EQ(paths::relativeMediaPath(c.contentPath, c.file, c.style), c.expected);
  }
}

// The text is joined to the content file's directory with the style's separator unless it is
// absolute. D:\media\logo.png stays as it is, while /media/logo.png on Windows takes the drive C:
// from the content path. Empty text gives the directory with no trailing separator.
TEST(Paths, FullMediaPath) {
  struct Join {
    Style style;
    std::string contentPath;
    std::string text;
    std::string expected;
  };
  const std::vector<Join> cases = {
      {W, R"(C:\work\contents\guide.txt)", "img/logo.png", R"(C:\work\contents\img\logo.png)"},
      {W, R"(C:\work\contents\guide.txt)", "logo.png", R"(C:\work\contents\logo.png)"},
      {W, "C:/work/contents/guide.txt", "img/logo.png", R"(C:\work\contents\img\logo.png)"},
      {W, R"(C:\guide.txt)", "img/logo.png", R"(C:\img\logo.png)"},
      {W, R"(C:\work\guide.txt)", R"(D:\media\logo.png)", R"(D:\media\logo.png)"},
      {W, R"(C:\work\guide.txt)", "/media/logo.png", R"(C:\media\logo.png)"},
      {W, R"(C:\work\guide.txt)", "", R"(C:\work)"},
      {W, "", "img/logo.png", R"(img\logo.png)"},
      {P, "/home/a/c/guide.txt", "img/logo.png", "/home/a/c/img/logo.png"},
      {P, "/guide.txt", "logo.png", "/logo.png"},
      {P, "/home/a/c/guide.txt", "/media/logo.png", "/media/logo.png"},
  };
  for (const Join& c : cases) {
    SCOPED_TRACE(c.contentPath + " | " + c.text);
    EXPECT_EQ(paths::fullMediaPath(c.contentPath, c.text, c.style), c.expected);
  }
}

}  // namespace
