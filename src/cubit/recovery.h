#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <functional>
#include <memory>

#include "contents/contents.h"

class MainCubit;

// Keeps a copy of unsaved work in a folder of the user's application data, so that a crash loses
// at most the last few seconds of it. The content file itself is never touched.
//
// Each running editor has its own copy ("<id>.json": the content file's path and the document's
// indented text) beside a lock file that it holds while it runs. A copy whose lock nobody holds
// belongs to an editor that ended without closing its document; the next start offers it back.
class Recovery : public QObject {
  Q_OBJECT

 public:
  Recovery(MainCubit& mainCubit, const QString& folder, QObject* parent = nullptr);
  // Finishes a write under way. The copy stays: the document was not closed.
  ~Recovery() override;

  // How long after an edit the copy is written; edits in between wait for the same write.
  void setDelayMs(int ms) { delayMs_ = ms; }
  // Gives the document with the text still being typed in a field, which is not in the
  // controller's document yet; without it the copy holds the controller's document.
  void setPendingDocument(std::function<contents::ContentsPtr()> pending) {
    pending_ = std::move(pending);
  }
  // This editor's copy, whether written yet or not.
  const QString& copyFile() const { return copyFile_; }

  // Asks about the copies that ended editors left, newest first, until one is restored;
  // declined copies are removed. True when one was restored into the controller.
  bool offer();
  // The document was closed on purpose (the close check passed): its copy goes.
  void discard();
  // Writes the copy at once and waits for it, for an end that no close check will precede.
  void writeNow();

 public slots:
  // Text is being typed: the copy follows a few seconds later, as after an edit.
  void typed();

 signals:
  // The copy could not be written (`reason`), after it could; and again the other way round.
  void copyFailed(const QString& reason);
  void copyWorks();

 private:
  void documentChanged();
  void schedule();
  void write();
  void remove();
  void reportWrite(bool ok, const QString& reason);

  MainCubit& mainCubit_;
  QString folder_;
  QString copyFile_;
  std::unique_ptr<QLockFile> lock_;
  int delayMs_ = 3000;
  bool copied_ = false;   // a copy was written and not removed since
  bool failing_ = false;  // the last write failed
  // What the last copy holds, so that an unchanged document is not encoded again.
  std::string copiedPath_;
  contents::ContentsPtr copiedDocument_;
  std::function<contents::ContentsPtr()> pending_;
  QTimer delay_;
  // One thread, so that writes and removals happen in the order asked.
  QThreadPool writer_;
};
