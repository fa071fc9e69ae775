#include "tools/problems_watch.h"

#include <QThreadPool>
#include <memory>
#include <utility>

#include "cubit/main_cubit.h"

ProblemsWatch::ProblemsWatch(MainCubit& mainCubit, QObject* parent)
    : QObject(parent), mainCubit_(mainCubit) {
  worker_.setMaxThreadCount(1);
  connect(&mainCubit_, &MainCubit::documentChanged, this, &ProblemsWatch::follow);
  follow();
}

ProblemsWatch::~ProblemsWatch() { worker_.waitForDone(); }

void ProblemsWatch::follow() {
  // Most publications are moves between screens: the same document, nothing to look at.
  if (mainCubit_.contents() == asked_ && mainCubit_.path() == askedPath_) return;
  recheck();
}

void ProblemsWatch::recheck() {
  if (running_) {
    again_ = true;
    return;
  }
  start();
}

void ProblemsWatch::start() {
  running_ = true;
  asked_ = mainCubit_.contents();
  askedPath_ = mainCubit_.path();
  worker_.start([this, document = asked_, path = askedPath_] {
    auto found =
        std::make_shared<std::vector<tools::Problem>>(tools::findProblems(*document, path));
    QMetaObject::invokeMethod(this,
                              [this, document, found] { finish(document, std::move(*found)); });
  });
}

void ProblemsWatch::finish(contents::ContentsPtr document, std::vector<tools::Problem> problems) {
  running_ = false;
  checked_ = std::move(document);
  // The old list is freed beside the window: thousands of texts would cost an edit its time.
  auto old =
      std::make_shared<std::vector<tools::Problem>>(std::exchange(problems_, std::move(problems)));
  QThreadPool::globalInstance()->start([old = std::move(old)]() mutable { old.reset(); });
  if (std::exchange(again_, false)) start();
  emit changed();
}
