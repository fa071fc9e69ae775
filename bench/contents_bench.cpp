#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <map>

#include "bench_main.h"
#include "contents/accompany_contents.h"
#include "contents/contents.h"
#include "cubit/main_cubit.h"
#include "documents.h"
#include "platform/files.h"
#include "screens/record_path.h"

// Sizes of the written documents: 100 KB, 1 MB, 10 MB, 50 MB.
const std::vector<int64_t> kSizes = {100 << 10, 1 << 20, 10 << 20, 50 << 20};

const std::string& document(int64_t bytes) {
  static std::map<int64_t, std::string> documents;
  auto& text = documents[bytes];
  if (text.empty()) text = generateDocument(static_cast<std::size_t>(bytes));
  return text;
}

// The document written to a file, for reading it as "불러오기" does.
const std::string& documentFile(int64_t bytes) {
  static QTemporaryDir dir;
  static std::map<int64_t, std::string> paths;
  auto& path = paths[bytes];
  if (path.empty()) {
    path = dir.filePath(QString::number(bytes) + ".txt").toStdString();
    if (!files::writeText(path, document(bytes)).ok()) std::abort();
  }
  return path;
}

// Reading the file, checking its UTF-8 and decoding it into the records: what opening costs.
static void Open(benchmark::State& state) {
  const std::string& path = documentFile(state.range(0));
  for (auto _ : state) {
    std::string text;
    if (!files::readText(path, text).ok()) std::abort();
    benchmark::DoNotOptimize(contents::readContents(text));
  }
  state.SetBytesProcessed(state.iterations() *
                          static_cast<int64_t>(document(state.range(0)).size()));
}
BENCHMARK(Open)->ArgsProduct({kSizes})->Unit(benchmark::kMillisecond);

// Decoding alone, straight into the records and, for comparison, through a whole JSON tree (the
// reader that names faults).
static void Decode(benchmark::State& state) {
  const std::string& text = document(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(contents::readContents(text));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(Decode)->ArgsProduct({kSizes})->Unit(benchmark::kMillisecond);

static void DecodeThroughTree(benchmark::State& state) {
  const std::string& text = document(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(contents::readContentsThroughTree(text));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(DecodeThroughTree)->ArgsProduct({kSizes})->Unit(benchmark::kMillisecond);

// The two text forms straight from the records and, for comparison, through a whole JSON tree.
static void WriteFileText(benchmark::State& state) {
  const auto contents = contents::readContents(document(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(contents::writeContents(*contents));
  state.SetBytesProcessed(state.iterations() *
                          static_cast<int64_t>(document(state.range(0)).size()));
}
BENCHMARK(WriteFileText)->ArgsProduct({kSizes})->Unit(benchmark::kMillisecond);

static void CompactText(benchmark::State& state) {
  const auto contents = contents::readContents(document(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(contents::compactContents(*contents));
}
BENCHMARK(CompactText)->ArgsProduct({kSizes})->Unit(benchmark::kMillisecond);

static void WriteFileTextThroughTree(benchmark::State& state) {
  const auto contents = contents::readContents(document(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(contents::indentedText(contents->toJson()));
}
BENCHMARK(WriteFileTextThroughTree)->ArgsProduct({kSizes})->Unit(benchmark::kMillisecond);

static void CompactTextThroughTree(benchmark::State& state) {
  const auto contents = contents::readContents(document(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(contents::compactText(contents->toJson()));
}
BENCHMARK(CompactTextThroughTree)->ArgsProduct({kSizes})->Unit(benchmark::kMillisecond);

// One edit of a place's name, as the place screen makes it: rebuild the path to the place,
// store the document, record the undo step and publish.
static void EditThroughMainCubit(benchmark::State& state) {
  NoDialogs dialogs;
  MainCubit cubit(dialogs);
  cubit.setContents(contents::readContents(document(state.range(0))));
  cubit.update(cubit.homeState(), true);
  const int slotIndex = static_cast<int>(cubit.contents()->slotContentsList.size() / 2 / 5 * 5);
  const auto placePath = slotPath<contents::AccompanyContents>().item(
      &contents::AccompanyContents::placeList, &Location::item);
  const Location at{Screen::Place, slotIndex, 0};
  int i = 0;
  for (auto _ : state) {
    const auto place =
        placePath.find(*cubit.contents(), at)->copyWith({.name = "이름 " + std::to_string(i++)});
    cubit.setContents(placePath.put(cubit.contents(), at, place));
    cubit.update(std::make_shared<EditState>("", at));
  }
  state.counters["history"] = static_cast<double>(cubit.history().undoList().size());
}
BENCHMARK(EditThroughMainCubit)->ArgsProduct({kSizes})->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return runBenchmarks<QCoreApplication>(argc, argv); }
