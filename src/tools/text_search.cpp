/*
 * Runs one find at a time on a one-thread pool. Each start makes a fresh shared flag, and running_
 * points at the flag of the current search. Batches and the end are posted back to this object's
 * thread and are dropped unless their flag is still the current one, so a stopped search never
 * reaches found or finished.
 */
#include "tools/text_search.h"

#include <QElapsedTimer>
#include <utility>

TextSearch::TextSearch(QObject* parent) : QObject(parent) { worker_.setMaxThreadCount(1); }

TextSearch::~TextSearch() {
  // Waiting makes sure no worker still runs code that uses this object after it is gone.
  stop();
  worker_.waitForDone();
}

void TextSearch::stop() {
  // running_ is cleared before the old flag turns false, so busy() is false at once and late posts
  // from the worker no longer match.
  if (running_) *std::exchange(running_, nullptr) = false;
}

void TextSearch::start(contents::ContentsPtr document, const QString& query) {
  stop();
  document_ = std::move(document);
  query_ = query;
  auto running = std::make_shared<std::atomic<bool>>(true);
  running_ = running;
  // The lambda holds its own pointer to the document, which stays alive while it is searched even
  // if document_ is replaced.
  worker_.start([this, running, document = document_, query] {
    // Handed over every few milliseconds: the first matches show at once, and the window is
    // not flooded with one call per match.
    constexpr qint64 kBatchMs = 30;
    std::vector<tools::Match> batch;
    QElapsedTimer sinceHanded;
    sinceHanded.start();
    int total = 0;
    const auto hand = [&] {
      QMetaObject::invokeMethod(this, [this, running, matches = std::move(batch)] {
        if (running == running_) emit found(matches);
      });
      batch.clear();
      sinceHanded.restart();
    };
    tools::findText(*document, query, [&](const tools::Match& match) {
      // total counts every match, but only the first kKept are kept: 150000 matches hand over
      // 100000 and finish with 150000.
      if (total++ < kKept) batch.push_back(match);
      if (!batch.empty() && sinceHanded.elapsed() >= kBatchMs) hand();
      return running->load();
    });
    if (!running->load()) return;
    // This may hand over an empty batch, so found can fire with no matches just before finished.
    hand();
    QMetaObject::invokeMethod(this, [this, running, total] {
      if (running != running_) return;
      // Cleared before finished is emitted, so handlers of finished already see busy() as false.
      running_ = nullptr;
      emit finished(total);
    });
  });
}
