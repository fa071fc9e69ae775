#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <map>

#include "contents/accompany_contents.h"
#include "contents/contents.h"
#include "cubit/main_cubit.h"
#include "cubit/slot_edit.h"
#include "documents.h"
#include "no_dialogs.h"

// Sizes of the written documents: 100 KB, 1 MB, 10 MB, 50 MB.
const std::vector<int64_t> kSizes = {100 << 10, 1 << 20, 10 << 20, 50 << 20};

const std::string& document(int64_t bytes) {
  static std::map<int64_t, std::string> documents;
  auto& text = documents[bytes];
  if (text.empty()) text = generateDocument(static_cast<std::size_t>(bytes));
  return text;
}


static void Open(benchmark::State& state) {
  const std::string& text = document(state.range(0));
  for (auto _ : state) {
    // Reading and decoding; the compact text is not needed for the dirty check any more.
    benchmark::DoNotOptimize(contents::readContents(text));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(Open)->ArgsProduct({kSizes})->Unit(benchmark::kMillisecond);

static void WriteFileText(benchmark::State& state) {
  const auto contents = contents::readContents(document(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(contents::writeContents(*contents));
}
BENCHMARK(WriteFileText)->ArgsProduct({kSizes})->Unit(benchmark::kMillisecond);

static void CompactText(benchmark::State& state) {
  const auto contents = contents::readContents(document(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(contents::compactContents(*contents));
}
BENCHMARK(CompactText)->ArgsProduct({kSizes})->Unit(benchmark::kMillisecond);

// One edit of a place's name, as the place screen makes it: rebuild the path to the place,
// store the document, record the undo step and publish.
static void EditThroughMainCubit(benchmark::State& state) {
  NoDialogs dialogs;
  MainCubit cubit(dialogs);
  cubit.setContents(contents::readContents(document(state.range(0))));
  cubit.update(std::make_shared<RootState>("", cubit.contents()), true);
  const std::int64_t slotIndex = static_cast<std::int64_t>(cubit.contents()->slotContentsList.size() / 2 / 5 * 5);
  int i = 0;
  for (auto _ : state) {
    const auto slot = slotAt<contents::AccompanyContents>(cubit, slotIndex);
    const auto place = slot->placeList[0]->copyWith({.name = "이름 " + std::to_string(i++)});
    const auto newSlot =
        slot->copyWith({.placeList = list_edits::replaced(slot->placeList, 0, place)});
    cubit.setContents(withSlot(cubit, slotIndex, newSlot));
    cubit.update(std::make_shared<PlaceState>("", slotIndex, 0));
  }
  state.counters["history"] = static_cast<double>(cubit.undoList().size());
}
BENCHMARK(EditThroughMainCubit)->ArgsProduct({kSizes})->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
