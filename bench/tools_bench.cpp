// The operator's tools over generated documents of 10 and 50 MB: find, the problems list, and the
// first batch of matches as the window gets it while the search goes on.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "bench_main.h"
#include "contents/contents.h"
#include "documents.h"
#include "tools/find.h"
#include "tools/problems.h"
#include "tools/text_search.h"

namespace {

const std::vector<int64_t> kSizes = {10 << 20, 50 << 20};

// Queries: a Korean word found everywhere, an ASCII word in every file name, a word that is
// nowhere, and a letter with a case beyond ASCII (the slower way, through UTF-16).
const QString kQueries[] = {"안내", "MAP", "없는말", "É"};

}  // namespace

// A whole search, every match counted.
static void Find(benchmark::State& state) {
  const auto& doc = generatedContents(static_cast<std::size_t>(state.range(0)));
  const QString& query = kQueries[state.range(1)];
  int64_t matches = 0;
  for (auto _ : state) {
    matches = 0;
    tools::findText(*doc, query, [&](const tools::Match&) {
      ++matches;
      return true;
    });
  }
  state.counters["matches"] = static_cast<double>(matches);
  state.SetLabel(query.toStdString());
}
BENCHMARK(Find)->ArgsProduct({kSizes, {0, 1, 2, 3}})->Unit(benchmark::kMillisecond);

// What the window waits for before the first matches show: the first batch of TextSearch.
static void FirstMatches(benchmark::State& state) {
  const auto& doc = generatedContents(static_cast<std::size_t>(state.range(0)));
  TextSearch search;
  for (auto _ : state) {
    bool first = false;
    const auto connection = QObject::connect(&search, &TextSearch::found, [&] { first = true; });
    search.start(doc, "안내");
    while (!first) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QObject::disconnect(connection);
    search.stop();
  }
}
BENCHMARK(FirstMatches)->ArgsProduct({kSizes})->Unit(benchmark::kMillisecond);

// The problems list, every media file looked for on disk (none is there: every name is a problem).
static void Problems(benchmark::State& state) {
  const auto& doc = generatedContents(static_cast<std::size_t>(state.range(0)));
  QTemporaryDir dir;
  const std::string path = dir.filePath("contents.txt").toStdString();
  std::size_t found = 0;
  for (auto _ : state) found = tools::findProblems(*doc, path).size();
  state.counters["problems"] = static_cast<double>(found);
}
BENCHMARK(Problems)->ArgsProduct({kSizes})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return runBenchmarks<QCoreApplication>(argc, argv); }
