/*
 * Drives MainCubit through saves that cannot succeed and checks what is left on disk and in the
 * controller. When running as root, a read-only or nearly full tmpfs mounted inside a temporary
 * folder supplies the failure; otherwise folder permissions do, and tests skip when neither is
 * possible. expectFailedSave opens the file, makes an edit of a chosen size and answers the single
 * error message. It then checks that the file's bytes, the dirty flag and the shown state are all
 * unchanged. Two further tests check that an overwrite keeps the file's owner and that choosing a
 * folder as the save target is refused.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "contents/contents.h"
#include "cubit/main_cubit.h"
#include "support/scripted_dialogs.h"

// A save that cannot be written leaves the file on disk exactly as it was, keeps the document
// dirty and tells why.

namespace {

std::string read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<missing>";
}

void write(const QString& path, const std::string& text) {
  QFile file(path);
  // ASSERT here returns only from this helper; the calling test keeps running, and a failed write
  // shows up in its later checks.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text.data(), static_cast<qint64>(text.size()));
}

// A small file system of our own (root only), unmounted again at the end.
class TmpfsMount {
 public:
  // The directory is made first, so a plain folder exists even when the process is not root or the
  // mount fails; mounted_ records which case holds.
  TmpfsMount(const QString& dir, const QString& options) : dir_(dir) {
    QDir().mkpath(dir);
    mounted_ = geteuid() == 0 &&
               QProcess::execute("mount", {"-t", "tmpfs", "-o", options, "tmpfs", dir}) == 0;
  }
  // Unmounts only what this object mounted, and runs before the enclosing QTemporaryDir is removed
  // because each test declares that first.
  ~TmpfsMount() {
    if (mounted_) QProcess::execute("umount", {dir_});
  }
  bool mounted() const { return mounted_; }
  bool remountReadOnly() { return QProcess::execute("mount", {"-o", "remount,ro", dir_}) == 0; }

 private:
  QString dir_;
  bool mounted_ = false;
};

// Opens `path` in a controller, makes an edit of `size` bytes and saves; the save must fail.
void expectFailedSave(const QString& path, std::size_t size) {
  const std::string before = read(path);
  ScriptedDialogs dialogs;
  MainCubit cubit(dialogs);
  cubit.setStatusDelayMs(0);
  ASSERT_TRUE(cubit.openFile(path.toStdString()));
  // The logo's length sets how many bytes the save must write.
  cubit.setContents(cubit.contents()->copyWith({.logoImage = std::string(size, 'x')}));
  cubit.update(std::make_shared<EditState>(cubit.path(), Location{}));
  // Kept to show that the failed save publishes no new screen: the same pointer must still be
  // current afterwards.
  const StatePtr shown = cubit.state();
  ASSERT_TRUE(cubit.isDirty());

  dialogs.messageAnswers.push_back(0);  // "확인"
  cubit.saveContents();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].text.find(path.toStdString()), std::string::npos)
      << dialogs.messages[0].text;
  EXPECT_EQ(dialogs.messages[0].buttons, std::vector<std::string>{"확인"});
  EXPECT_TRUE(cubit.isDirty());
  EXPECT_EQ(cubit.state(), shown);
  // Unchanged bytes mean the old file was neither truncated nor partly overwritten.
  EXPECT_EQ(read(path), before);
}

}  // namespace

TEST(DataSafety, SaveIntoAFolderWithoutWritePermission) {
  QTemporaryDir dir;
  const QString folder = dir.filePath("ro");
  TmpfsMount mount(folder, "size=1m");
  write(folder + "/contents.txt", "{}");
  // A read-only remount fails the save even for root; otherwise a non-root user loses the folder's
  // write bit; root without a mount cannot be refused, hence the skip.
  if (mount.mounted()) {
    ASSERT_TRUE(mount.remountReadOnly());
  } else if (geteuid() != 0) {
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
  } else {
    GTEST_SKIP() << "root ignores permissions and this machine cannot mount a file system";
  }
  expectFailedSave(folder + "/contents.txt", 10);
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Fills the file system of `folder` up, then frees `leave` bytes again.
void fillUp(const QString& folder, qint64 leave) {
  QFile filler(folder + "/filler");
  ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
  const QByteArray block(4096, '0');
  // Stops at the first short or refused write, which happens once the file system is full.
  while (filler.write(block) == block.size()) {
  }
  filler.close();
  ASSERT_TRUE(filler.resize(std::max<qint64>(0, filler.size() - leave)));
}

TEST(DataSafety, SaveOntoAFullFileSystem) {
  // Writes smaller than the file's buffer succeed at first; only the final flush fails.
  struct Case {
    qint64 free;
    std::size_t size;
  };
  // 3700 bytes onto no free space, 6000 bytes onto 4096 free bytes, and 200 KiB, which is more
  // than the whole 64k file system.
  for (const Case& c : {Case{0, 3700}, Case{4096, 6000}, Case{0, 200 * 1024}}) {
    SCOPED_TRACE(testing::Message() << c.free << " bytes free, " << c.size << " bytes");
    QTemporaryDir dir;
    const QString folder = dir.filePath("small");
    TmpfsMount mount(folder, "size=64k");
    if (!mount.mounted()) GTEST_SKIP() << "cannot mount a small file system here (needs root)";
    write(folder + "/contents.txt", "{\"logo_image\": \"old\"}");
    fillUp(folder, c.free);
    expectFailedSave(folder + "/contents.txt", c.size);
    // Nothing half-written is left beside it either.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{"contents.txt", "filler"}));
  }
}

TEST(DataSafety, SavedFileKeepsItsOwner) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  QTemporaryDir dir;
  const QString path = dir.filePath("contents.txt");
  write(path, "{}");
  // Gives the file owner 4321 and group 4322, neither of them root's, so a save that recreated the
  // file as root would change them.
  ASSERT_EQ(chown(QFile::encodeName(path).constData(), 4321, 4322), 0);
  ScriptedDialogs dialogs;
  MainCubit cubit(dialogs);
  cubit.setStatusDelayMs(0);
  ASSERT_TRUE(cubit.openFile(path.toStdString()));
  // Waits out the loading screen, since file commands are ignored while the controller is busy.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !cubit.isBusy(); }));  // the loading screen ends
  cubit.setContents(cubit.contents()->copyWith({.logoImage = "new.png"}));
  cubit.saveContents();
  struct stat saved {};
  ASSERT_EQ(stat(QFile::encodeName(path).constData(), &saved), 0);
  EXPECT_EQ(saved.st_uid, 4321u);
  EXPECT_EQ(saved.st_gid, 4322u);
  EXPECT_NE(read(path).find("new.png"), std::string::npos);
}

TEST(DataSafety, SaveOntoAFolder) {
  QTemporaryDir dir;
  write(dir.filePath("contents.txt"), "{}");
  ScriptedDialogs dialogs;
  MainCubit cubit(dialogs);
  cubit.setStatusDelayMs(0);
  ASSERT_TRUE(cubit.openFile(dir.filePath("contents.txt").toStdString()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !cubit.isBusy(); }));  // the loading screen ends
  QDir(dir.path()).mkdir("folder.txt");
  dialogs.saveFileAnswers.push_back(dir.filePath("folder.txt").toStdString());
  dialogs.messageAnswers.push_back(0);
  // Saving onto a folder fails with one message, the document keeps its old path and the folder is
  // left in place.
  cubit.saveAsContents();
  EXPECT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(cubit.path(), dir.filePath("contents.txt").toStdString());
  EXPECT_TRUE(QFileInfo(dir.filePath("folder.txt")).isDir());
}
