// What the window's main thread spends on the operator's tools with a 50 MB document: typing into
// find (the longest stall while the matches come, and the time until they are all listed), and
// showing a fresh problems list of every media name.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>

#include "bench_main.h"
#include "cubit/main_cubit.h"
#include "documents.h"
#include "tools/problems.h"
#include "ui/find_panel.h"
#include "ui/problems_panel.h"
#include "ui/spot_list.h"

namespace {

// Runs the event loop for `ms`, and tells the longest time that it did not come round.
qint64 longestStall(int ms) {
  QElapsedTimer clock;
  clock.start();
  qint64 last = 0;
  qint64 longest = 0;
  while (clock.elapsed() < ms) {
    QApplication::processEvents(QEventLoop::AllEvents, 1);
    const qint64 now = clock.elapsed();
    longest = std::max(longest, now - last);
    last = now;
  }
  return longest;
}

}  // namespace

// "안내", typed a letter every 80 ms as a quick typist does, then the wait for the full list.
static void FindWhileTyping(benchmark::State& state) {
  NoDialogs dialogs;
  MainCubit mainCubit(dialogs);
  mainCubit.setContents(generatedContents(static_cast<std::size_t>(state.range(0))));
  FindPanel panel(mainCubit);
  panel.resize(400, 700);
  panel.open();
  auto* field = panel.findChild<QLineEdit*>("findField");
  auto* count = panel.findChild<QLabel*>("findCount");
  qint64 stall = 0;
  qint64 listed = 0;
  for (auto _ : state) {
    field->clear();
    longestStall(300);
    stall = 0;
    for (const char* typed : {"안", "안내"}) {
      field->setText(typed);
      stall = std::max(stall, longestStall(80));
    }
    QElapsedTimer wait;
    wait.start();
    // The count stops saying "찾는 중" once the list is whole.
    while (count->text().isEmpty() || count->text().startsWith("찾는 중")) {
      stall = std::max(stall, longestStall(5));
    }
    listed = wait.elapsed() + 80;
  }
  state.counters["longest_stall_ms"] = static_cast<double>(stall);
  state.counters["listed_after_last_key_ms"] = static_cast<double>(listed);
  state.counters["rows"] = panel.list()->model()->rowCount();
  state.SetLabel(count->text().toStdString());
}
BENCHMARK(FindWhileTyping)->Arg(50 << 20)->Unit(benchmark::kMillisecond)->Iterations(3);

// Showing the problems of a document with every media file missing: what the window does when a
// check of a large document ends.
static void ProblemsListShown(benchmark::State& state) {
  const auto& doc = generatedContents(static_cast<std::size_t>(state.range(0)));
  const auto problems = tools::findProblems(*doc, "/nowhere/contents.txt");
  ProblemsPanel panel;
  panel.resize(400, 700);
  panel.show();
  for (auto _ : state) {
    panel.setProblems(doc, problems);
    QApplication::processEvents();
  }
  state.counters["problems"] = static_cast<double>(problems.size());
}
BENCHMARK(ProblemsListShown)->Arg(50 << 20)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return runBenchmarks<QApplication>(argc, argv); }
