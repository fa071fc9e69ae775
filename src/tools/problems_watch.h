#pragma once

#include <QObject>
#include <QThreadPool>
#include <string>
#include <vector>

#include "contents/contents.h"
#include "tools/problems.h"

class MainCubit;

// The problems of the document that MainCubit holds, found again after every change of the
// document or of its file, and when asked (media files may have been copied in meanwhile). The
// search runs on a worker thread: the document is immutable, and a large one takes a while.
class ProblemsWatch : public QObject {
  Q_OBJECT

 public:
  explicit ProblemsWatch(MainCubit& mainCubit, QObject* parent = nullptr);
  ~ProblemsWatch() override;

  // The problems of `checked()`, in the order of the document.
  const std::vector<tools::Problem>& problems() const { return problems_; }
  // The document that they were found in; nullptr before the first search has ended.
  const contents::ContentsPtr& checked() const { return checked_; }
  // Looks again, though the document is the same.
  void recheck();
  // True while the problems shown may be those of an older document or an older look.
  bool busy() const { return running_; }

 signals:
  // The problems of a newer look are there.
  void changed();

 private:
  void follow();
  void start();
  void finish(contents::ContentsPtr document, std::vector<tools::Problem> problems);

  MainCubit& mainCubit_;
  contents::ContentsPtr asked_;  // the document and file of the last search started
  std::string askedPath_;
  contents::ContentsPtr checked_;
  std::vector<tools::Problem> problems_;
  bool running_ = false;
  bool again_ = false;  // asked for while a search ran
  QThreadPool worker_;
};
