#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <atomic>
#include <memory>
#include <vector>

#include "contents/contents.h"
#include "tools/find.h"

// Find as the window runs it: on a worker thread, so that typing goes on while a large document
// is searched, with the matches handed over in batches as they come. A new search ends the one
// before it.
class TextSearch : public QObject {
  Q_OBJECT

 public:
  // Matches beyond this many are counted, not kept: no one reads a longer list.
  static constexpr int kKept = 100000;

  explicit TextSearch(QObject* parent = nullptr);
  ~TextSearch() override;

  void start(contents::ContentsPtr document, const QString& query);
  void stop();
  bool busy() const { return running_ != nullptr; }
  // The document and query of the search started last.
  const contents::ContentsPtr& document() const { return document_; }
  const QString& query() const { return query_; }

 signals:
  // More matches of the search started last, in the order of the document.
  void found(const std::vector<tools::Match>& matches);
  // It has ended: `total` matches, of which the first kKept were handed over.
  void finished(int total);

 private:
  contents::ContentsPtr document_;
  QString query_;
  std::shared_ptr<std::atomic<bool>> running_;  // false: the worker stops
  QThreadPool worker_;
};
