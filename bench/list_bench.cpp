// The list editor with long lists: building it the first time (a screen is shown), building it
// again with as many rows (an edit on the same screen) and changing its selection.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>
#include <vector>

#include "bench_main.h"
#include "documents.h"
#include "ui/yovo_list_widget.h"

namespace {

YovoListCallbacks rows(int64_t count) {
  YovoListCallbacks model;
  model.title = "메인 컨텐츠 목록:";
  model.height = 450;
  model.count = static_cast<int>(count);
  model.label = [](int i) { return "[동행안내]  '" + std::to_string(i) + "층 안내'  "; };
  model.onAdd = [](int) { return false; };
  return model;
}

void settle() { QApplication::processEvents(); }

}  // namespace

static void ListFirstBuild(benchmark::State& state) {
  NoDialogs dialogs;
  const YovoListCallbacks model = rows(state.range(0));
  for (auto _ : state) {
    YovoListWidget list(dialogs);
    list.build(model);
    list.show();
    settle();
  }
}
BENCHMARK(ListFirstBuild)->Arg(3000)->Arg(20000)->Unit(benchmark::kMillisecond);

static void ListRebuild(benchmark::State& state) {
  NoDialogs dialogs;
  const YovoListCallbacks model = rows(state.range(0));
  YovoListWidget list(dialogs);
  list.build(model);
  list.show();
  settle();
  for (auto _ : state) {
    list.build(model);
    settle();
  }
}
BENCHMARK(ListRebuild)->Arg(3000)->Arg(20000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return runBenchmarks<QApplication>(argc, argv); }
