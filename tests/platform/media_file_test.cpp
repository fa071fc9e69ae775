/*
 * Checks findMedia, which resolves a media name against the folder of a content file, using a
 * temporary tree with links inside it and links leading out of it. Each MediaFile reports whether
 * it is missing or outside the content folder, and unusable and faultText follow from those two
 * answers. The last tests show that names with control characters are never looked up and are
 * shown escaped in messages.
 */
#include "platform/media_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

using namespace std::string_literals;

namespace {

// A content folder "content" beside a folder "outside" that holds a secret, with links from the
// one to the other and within the content folder.
struct Folders {
  // Links with absolute targets leave the folder, while the relative ones (inner, alias, dangling)
  // stay inside. Return values are not checked here, so a failed setup shows up in the cases
  // instead.
  Folders() {
    const QDir root(dir.path());
    root.mkpath("content/img");
    root.mkpath("outside");
    for (const char* file : {"content/img/real.png", "outside/secret.png"}) {
      QFile f(root.filePath(file));
      f.open(QIODevice::WriteOnly);
      f.write("x");
    }
    QFile::link(root.filePath("outside"), root.filePath("content/linked"));
    QFile::link(root.filePath("outside/secret.png"), root.filePath("content/img/shadow.png"));
    QFile::link("real.png", root.filePath("content/img/inner.png"));
    QFile::link("img", root.filePath("content/alias"));
    QFile::link("gone.png", root.filePath("content/img/dangling.png"));
    QFile::link(root.filePath("content"), root.filePath("through"));
  }
  std::string path(const char* file) const { return QDir(dir.path()).filePath(file).toStdString(); }
  QString real(const char* file) const {
    // The expected messages name the resolved path, so the temporary folder is canonicalized in
    // case it is itself reached through a link.
    return QDir(QFileInfo(dir.path()).canonicalFilePath()).filePath(file);
  }

  QTemporaryDir dir;
};

}  // namespace

TEST(MediaFile, NamesThatLeadOutsideTheFolderThroughALinkAreNotUsable) {
  const Folders folders;
  const std::string content = folders.path("content/contents.txt");
  struct Case {
    std::string content;
    std::string name;
    bool missing;
    bool outside;
  };
  // alias/real.png stays inside through a link within content, and dangling.png counts as missing
  // rather than outside because its target does not exist.
  const Case cases[] = {
      {content, "img/real.png", false, false},
      {content, "img/inner.png", false, false},
      {content, "alias/real.png", false, false},
      {content, "img/shadow.png", false, true},
      {content, "linked/secret.png", false, true},
      {content, "../outside/secret.png", false, true},
      {content, "img/gone.png", true, false},
      {content, "img/dangling.png", true, false},
      // The folder itself reached through a link: its files are inside all the same.
      {folders.path("through/contents.txt"), "img/real.png", false, false},
      {folders.path("through/contents.txt"), "linked/secret.png", false, true},
  };
  for (const Case& c : cases) {
    const MediaFile file = findMedia(c.content, c.name);
    EXPECT_EQ(file.missing(), c.missing) << c.name;
    EXPECT_EQ(file.outside, c.outside) << c.name;
    EXPECT_EQ(file.unusable(), c.missing || c.outside) << c.name;
    // faultText is empty exactly when the file is usable.
    EXPECT_EQ(file.faultText().isEmpty(), !file.unusable()) << c.name;
  }

  const MediaFile linked = findMedia(content, "img/shadow.png");
  // A path that leaves through a link and one that leaves through .. get different wording.
  EXPECT_EQ(linked.outsideText(),
            "링크를 따라 컨텐츠 폴더 밖을 가리킵니다: " + folders.real("outside/secret.png"));
  EXPECT_EQ(linked.faultText(), linked.outsideText());
  EXPECT_EQ(findMedia(content, "../outside/secret.png").outsideText(),
            "컨텐츠 폴더 밖을 가리킵니다: " + folders.real("outside/secret.png"));
}

TEST(MediaFile, NamesWithControlCharactersAreNotLookedForAndShownEscaped) {
  const Folders folders;
  const std::string content = folders.path("content/contents.txt");
  // The file a\nb.png really exists, yet that name is still reported missing, so it is never
  // looked for.
  QFile(QDir(folders.dir.path()).filePath("content/img/a\nb.png")).open(QIODevice::WriteOnly);
  for (const std::string& name : {"img/a\0b.png"s, "img/a\nb.png"s, "img/a\u0085b.png"s}) {
    const MediaFile file = findMedia(content, name);
    EXPECT_TRUE(file.missing());
    EXPECT_FALSE(file.missingText().contains('\n'));
    EXPECT_FALSE(file.missingText().contains(QChar(0)));
  }
  EXPECT_EQ(findMedia(content, "img/a\0b.png"s).missingText(),
            "파일 없음: " + QString::fromStdString(folders.path("content/img/a\\u0000b.png")));
  EXPECT_EQ(findMedia(content, "img/\u202Egnp.exe").missingText(),
            "파일 없음: " + QString::fromStdString(folders.path("content/img/<U+202E>gnp.exe")));
}

TEST(MediaFile, ControlCharactersAreC0DeleteAndC1) {
  // The covered ranges are C0 (0x00 to 0x1F), DEL (0x7F) and C1 (U+0080 to U+009F); space, tilde,
  // no-break space, U+202E and Korean text are not control characters.
  for (const std::string& name : {"\0"s, "a\tb"s, "\x1f"s, "\x7f"s, "\u0080"s, "\u009f"s})
    EXPECT_TRUE(hasControlCharacter(name)) << name;
  for (const std::string& name : {"img/a.png"s, " ~"s, "\u00a0"s, "\u202e"s, "한글.png"s})
    EXPECT_FALSE(hasControlCharacter(name)) << name;
}
