// What the window's main thread spends on the operator's tools with a 50 MB document: typing into
// find (the longest stall while the matches come, and the time until they are all listed), and
// showing a fresh problems list of every media name. With a folder of 500 media files: the
// problems check and the hover thumbnails, cold and cached, and how long the window's thread is
// kept from its events meanwhile.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <ctime>
#include <fstream>
#include <functional>

#include "bench_main.h"
#include "cubit/main_cubit.h"
#include "documents.h"
#include "media/media_check.h"
#include "platform/media_file.h"
#include "tools/problems.h"
#include "tools/problems_watch.h"
#include "ui/find_panel.h"
#include "ui/media_preview.h"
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

qint64 threadCpuNs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// How long the window's thread went without coming round to its events, in milliseconds: the
// longest gap (wall time, which includes waiting for a core that other programs hold) and the
// most CPU time that the thread itself spent within one gap (its own work).
struct Stall {
  double wall = 0;
  double busy = 0;
  void add(const Stall& other) {
    wall = std::max(wall, other.wall);
    busy = std::max(busy, other.busy);
  }
};

// Runs the event loop as the window does (asleep while nothing is due) until `done`, with a timer
// due every millisecond, and measures the gaps between its ticks, less that millisecond.
Stall longestLatency(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  qint64 last = 0;
  qint64 lastCpu = threadCpuNs();
  qint64 longest = 0;
  qint64 busiest = 0;
  const auto tick = [&] {
    const qint64 now = clock.nsecsElapsed();
    const qint64 cpu = threadCpuNs();
    longest = std::max(longest, now - last);
    busiest = std::max(busiest, cpu - lastCpu);
    last = now;
    lastCpu = cpu;
  };
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  timer.setInterval(1);
  QObject::connect(&timer, &QTimer::timeout, tick);
  timer.start();
  while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  tick();
  return {static_cast<double>(std::max<qint64>(0, longest - 1'000'000)) / 1e6,
          static_cast<double>(busiest) / 1e6};
}

// A content folder of 500 media files, half movies and half images: copies of the museum's
// (320×180 movies of 1.5 s, pictures of up to 640×360) under names of their own, so that each is
// looked into on its own. Named by a content file: the movies in the standby list, the images in
// a menu's image list.
struct MediaFolder {
  static constexpr int kFiles = 500;

  MediaFolder() {
    const QDir museum(EXAMPLES_DIR "/museum");
    const QStringList movies = QDir(museum.filePath("movie")).entryList({"*.mp4"}, QDir::Files);
    const QStringList images =
        QDir(museum.filePath("img")).entryList({"*.png", "*.jpg"}, QDir::Files);
    const QDir root(dir.path());
    root.mkpath("movie");
    root.mkpath("img");
    std::string movieList;
    std::string imageList;
    for (int i = 0; i < kFiles; ++i) {
      const bool movie = i % 2 == 0;
      const QStringList& from = movie ? movies : images;
      const QString source = from[(i / 2) % from.size()];
      const QString name = QString("%1/%2-%3").arg(movie ? "movie" : "img").arg(i).arg(source);
      QFile::copy(museum.filePath(QString(movie ? "movie/" : "img/") + source),
                  root.filePath(name));
      names.push_back(name.toStdString());
      std::string& list = movie ? movieList : imageList;
      list += (list.empty() ? "\"" : ", \"") + name.toStdString() + "\"";
    }
    contentPath = root.filePath("contents.txt").toStdString();
    std::ofstream(contentPath) << R"({"slot_list": [{"menu_info_contents": {"name": "m",
        "menu_info_list": [{"name": "a", "image_list": [)"
                               << imageList << R"(]}]}}], "standby_contents": {"movie_list": [)"
                               << movieList << "]}}";
  }

  QTemporaryDir dir;
  std::string contentPath;
  std::vector<std::string> names;
};

const MediaFolder& mediaFolder() {
  static const MediaFolder folder;
  return folder;
}

// Hovers each file of the folder in turn, one every 16 ms as a pointer run down a list does,
// over `target`, and notes how long each waited for its popup.
class Hovering {
 public:
  explicit Hovering(QWidget& target) : target_(target) {
    MediaFinder finder(mediaFolder().contentPath);
    for (const std::string& name : mediaFolder().names) files_.push_back(finder.find(name));
    timer_.setInterval(16);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (next_ == files_.size()) return;
      clock_.start();
      waiting_ = QFileInfo(files_[next_].fullPath).fileName();
      MediaPreview::showHelp(&target_, files_[next_++], target_.mapToGlobal(QPoint(10, 10)));
      poll();
    });
  }
  void start() {
    next_ = 0;
    longestWait_ = 0;
    timer_.start();
  }
  // True once the last hover has been asked for and every decoding has ended.
  bool done() {
    poll();
    return next_ == files_.size() && QThreadPool::globalInstance()->activeThreadCount() == 0;
  }
  // The longest time from a hover to its popup, in milliseconds; a hover left before its popup
  // came is not counted.
  double longestWait() const { return static_cast<double>(longestWait_) / 1e6; }

 private:
  void poll() {
    if (waiting_.isEmpty()) return;
    const MediaPreview* preview = MediaPreview::of(&target_);
    if (!preview->isVisible() ||
        !preview->findChild<QLabel*>("previewCaption")->text().startsWith(waiting_))
      return;
    longestWait_ = std::max(longestWait_, clock_.nsecsElapsed());
    waiting_.clear();
  }

  QWidget& target_;
  std::vector<MediaFile> files_;
  std::size_t next_ = 0;
  QTimer timer_;
  QElapsedTimer clock_;
  QString waiting_;  // the name whose popup has not come yet
  qint64 longestWait_ = 0;
};

}  // namespace

// The problems check of the folder beside the window: cold (nothing looked into yet: every file
// is decoded) and cached (every file as it was: a stat each).
static void MediaFolderProblems(benchmark::State& state) {
  const bool cold = state.range(0) == 1;
  NoDialogs dialogs;
  MainCubit mainCubit(dialogs);
  ProblemsWatch watch(mainCubit);
  mainCubit.openFile(mediaFolder().contentPath);
  bool changed = false;
  QObject::connect(&watch, &ProblemsWatch::changed, [&] { changed = true; });
  longestLatency([&] { return watch.checked() == mainCubit.contents() && !watch.busy(); });
  Stall stall;
  qint64 took = 0;
  for (auto _ : state) {
    if (cold) media::forgetInspections();
    changed = false;
    QElapsedTimer clock;
    clock.start();
    watch.recheck();
    stall.add(longestLatency([&] { return changed && !watch.busy(); }));
    took = clock.elapsed();
  }
  state.counters["longest_stall_ms"] = stall.wall;
  state.counters["longest_busy_ms"] = stall.busy;
  state.counters["check_ms"] = static_cast<double>(took);
  state.counters["problems"] = static_cast<double>(watch.problems().size());
}
BENCHMARK(MediaFolderProblems)
    ->ArgName("cold")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The hover help of each file of the folder in turn, a file every 16 ms, optionally while the
// problems check of the folder runs too: the time until the last decoding has ended (at least
// the 8 s of hovering), the longest wait of a hover for its popup, and the window's longest
// stall.
static void MediaFolderThumbnails(benchmark::State& state) {
  const bool cold = state.range(0) == 1;
  const bool withCheck = state.range(1) == 1;
  QWidget window;
  window.resize(400, 300);
  window.show();
  // A window that has shown text before: the fonts are loaded, and the popup is there.
  MediaPreview::showHelp(&window, findMedia(EXAMPLES_DIR "/museum/contents.txt", "img/logo.png"),
                         window.mapToGlobal(QPoint(10, 10)));
  longestLatency([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; });
  QCoreApplication::processEvents();
  Hovering hovering(window);
  NoDialogs dialogs;
  MainCubit mainCubit(dialogs);
  ProblemsWatch watch(mainCubit);
  if (!cold) {
    hovering.start();
    longestLatency([&] { return hovering.done(); });
  }
  Stall stall;
  qint64 took = 0;
  for (auto _ : state) {
    if (cold) media::forgetInspections();
    QElapsedTimer clock;
    clock.start();
    if (withCheck) {
      if (mainCubit.path().empty())
        mainCubit.openFile(mediaFolder().contentPath);
      else
        watch.recheck();
    }
    hovering.start();
    stall.add(longestLatency([&] {
      return hovering.done() && (!withCheck || (!watch.busy() && watch.checked() != nullptr));
    }));
    took = clock.elapsed();
  }
  state.counters["longest_stall_ms"] = stall.wall;
  state.counters["longest_busy_ms"] = stall.busy;
  state.counters["all_decoded_ms"] = static_cast<double>(took);
  state.counters["longest_hover_wait_ms"] = hovering.longestWait();
}
BENCHMARK(MediaFolderThumbnails)
    ->ArgNames({"cold", "with_check"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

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
