// Prints the memory that a large document and its edit history take: the resident size after
// opening, and the heap that 100 and 1,000 edits add to the history.
#include <malloc.h>

#include <QCoreApplication>
#include <cstdio>
#include <fstream>
#include <string>

#include "contents/accompany_contents.h"
#include "contents/contents.h"
#include "cubit/main_cubit.h"
#include "cubit/slot_edit.h"
#include "documents.h"
#include "no_dialogs.h"

namespace {

double residentMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

double heapMb() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }


}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const std::size_t megabytes = argc > 1 ? std::stoul(argv[1]) : 10;
  std::string text = generateDocument(megabytes << 20);
  const double beforeOpen = residentMb();
  NoDialogs dialogs;
  MainCubit cubit(dialogs);
  cubit.setContents(contents::readContents(text));
  cubit.update(std::make_shared<RootState>("", cubit.contents()), true);
  const double afterOpen = residentMb();
  std::printf("document: %zu bytes\n", text.size());
  text.clear();
  text.shrink_to_fit();

  const double heapBefore = heapMb();
  const std::int64_t slotIndex = 0;
  for (int i = 1; i <= 1000; ++i) {
    const auto slot = slotAt<contents::AccompanyContents>(cubit, slotIndex);
    const auto place = slot->placeList[0]->copyWith({.name = "이름 " + std::to_string(i)});
    cubit.setContents(
        withSlot(cubit, slotIndex, slot->copyWith({.placeList = list_edits::replaced(slot->placeList, 0, place)})));
    cubit.update(std::make_shared<PlaceState>("", slotIndex, 0));
    if (i == 100 || i == 1000) {
      std::printf("history after %4d edits: +%.1f MB heap (%zu entries)\n", i, heapMb() - heapBefore,
                  cubit.undoList().size());
    }
  }
  std::printf("resident after opening: %.1f MB (+%.1f MB for the document)\n", afterOpen,
              afterOpen - beforeOpen);
  return 0;
}
