// Prints the memory that a large document takes: the peak resident size while it is opened (read,
// checked, decoded) and while its two text forms are written, and the heap that 100 and 1,000
// edits add to the history. Usage: memory_report [MEGABYTES]
#include <malloc.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "contents/accompany_contents.h"
#include "contents/contents.h"
#include "cubit/main_cubit.h"
#include "documents.h"
#include "platform/files.h"
#include "screens/record_path.h"

namespace {

double statusMb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0)
      return std::stod(line.substr(std::string(field).size())) / 1024.0;
  }
  return 0;
}
double residentMb() { return statusMb("VmRSS:"); }
double peakMb() { return statusMb("VmHWM:"); }

// Starts a new peak at the present resident size, after handing freed memory back, so that each
// step is measured on its own.
void newPeak() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

double heapMb() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const std::size_t megabytes = argc > 1 ? std::stoul(argv[1]) : 10;
  QTemporaryDir dir;
  const std::string path = dir.filePath("contents.txt").toStdString();
  {
    // Generated with a JSON tree: made and freed before anything is measured.
    const std::string generated = generateDocument(megabytes << 20);
    if (!files::writeText(path, generated).ok()) return 1;
    std::printf("document: %zu bytes\n", generated.size());
  }

  newPeak();
  const double base = residentMb();
  contents::ContentsPtr document;
  {
    std::string text;
    if (!files::readText(path, text).ok()) return 1;
    document = contents::readContents(text);
  }
  malloc_trim(0);
  std::printf("open (read, check UTF-8, decode): peak +%.1f MB; the records keep +%.1f MB\n",
              peakMb() - base, residentMb() - base);

  for (const bool indented : {true, false}) {
    newPeak();
    const double before = residentMb();
    const std::string text =
        indented ? contents::writeContents(*document) : contents::compactContents(*document);
    std::printf("%s: %zu bytes, peak +%.1f MB\n", indented ? "file text" : "compact text",
                text.size(), peakMb() - before);
  }

  NoDialogs dialogs;
  MainCubit cubit(dialogs);
  cubit.setContents(document);
  document.reset();
  cubit.update(cubit.homeState(), true);
  const double heapBefore = heapMb();
  const int slotIndex = 0;
  const auto placePath = slotPath<contents::AccompanyContents>().item(
      &contents::AccompanyContents::placeList, &Location::item);
  const Location at{Screen::Place, slotIndex, 0};
  for (int i = 1; i <= 1000; ++i) {
    const auto place =
        placePath.find(*cubit.contents(), at)->copyWith({.name = "이름 " + std::to_string(i)});
    cubit.setContents(placePath.put(cubit.contents(), at, place));
    cubit.update(std::make_shared<EditState>("", at));
    if (i == 100 || i == 1000) {
      std::printf("history after %4d edits: +%.1f MB heap (%zu entries)\n", i,
                  heapMb() - heapBefore, cubit.history().undoList().size());
    }
  }
  return 0;
}
