#include "cubit/main_cubit.h"

#include <QScopedValueRollback>
#include <exception>
#include <utility>

#include "platform/files.h"
#include "platform/paths.h"

namespace {
const std::vector<std::string> kContentExtensions{"txt"};
}  // namespace

StatePtr MainCubit::homeState() const { return std::make_shared<EditState>(path_, Location{}); }

MainCubit::MainCubit(Dialogs& dialogs, QObject* parent)
    : QObject(parent),
      dialogs_(dialogs),
      contents_(contents::defaultContents()),
      announcedDocument_(contents_),
      state_(std::make_shared<InitState>()) {
  statusTimer_.setSingleShot(true);
  connect(&statusTimer_, &QTimer::timeout, this, [this] {
    auto then = std::exchange(afterStatus_, nullptr);
    if (then) then();
  });
}

bool MainCubit::isUnsaved(const contents::ContentsPtr& document) const {
  return !path_.empty() && history_.differsFromSaved(document);
}

contents::ContentsPtr MainCubit::tryEdit(const std::function<void()>& edit) {
  const contents::ContentsPtr before = contents_;
  {
    QScopedValueRollback trying(trying_, true);
    edit();
  }
  return std::exchange(contents_, before);
}

bool MainCubit::isBusy() const { return statusTimer_.isActive(); }

void MainCubit::setContents(contents::ContentsPtr contents) { contents_ = std::move(contents); }

void MainCubit::publish(StatePtr state) {
  // A state published directly supersedes the step still waiting behind a status screen; this
  // keeps a save made by the close check from bringing back the old screen over a new document.
  statusTimer_.stop();
  afterStatus_ = nullptr;
  state_ = std::move(state);
  if (contents_ != announcedDocument_ || path_ != announcedPath_) {
    announcedDocument_ = contents_;
    announcedPath_ = path_;
    emit documentChanged();
  }
  if (const std::tuple now{history_.undoCount(), history_.redoCount(), isDirty()};
      now != announcedHistory_) {
    announcedHistory_ = now;
    emit historyChanged();
  }
  emit stateChanged(state_);
}

void MainCubit::showStatus(StatePtr status, std::function<void()> then) {
  publish(std::move(status));
  afterStatus_ = std::move(then);
  statusTimer_.start(statusDelayMs_);
}

void MainCubit::update(StatePtr state, bool initAction) {
  if (trying_) return;
  if (initAction) {
    history_.reset({state, contents_});
  } else {
    history_.record({state, contents_});
  }
  publish(std::move(state));
}

void MainCubit::apply(
    const std::function<contents::ContentsPtr(const contents::ContentsPtr&)>& edit,
    const std::function<StatePtr()>& screen) {
  contents_ = edit(contents_);
  update(screen());
}

void MainCubit::undo() {
  if (isBusy()) return;
  const History::Entry* undone = history_.undo();
  if (undone == nullptr) return;
  contents_ = history_.undoList().back().contents;
  // The screen where the undone change was made, showing it undone: the entry now last may
  // belong to an unrelated screen, where the operator could not see what went back.
  publish(undone->state->refresh(*this));
}

void MainCubit::redo() {
  if (isBusy()) return;
  const History::Entry* redone = history_.redo();
  if (redone == nullptr) return;
  contents_ = redone->contents;
  publish(redone->state);
}

bool MainCubit::clearContents() {
  if (isBusy() || !closeContents(false)) return false;
  const auto chosen = showSaveFileDlg("새로 만들기");
  if (!chosen || chosen->empty()) return false;
  publish(ClearingState::instance());
  path_ = *chosen;
  // The save dialog asked about replacing the file there: that version may be replaced unasked,
  // and work recovered after a crash knows it as the one it started from.
  setOnDisk(files::stampNow(path_));
  contents_ = contents::defaultContents();
  history_.setSaved(contents_);
  update(homeState(), true);
  return true;
}

void MainCubit::loadContents() {
  if (isBusy() || !closeContents(false)) return;
  const auto chosen = showOpenFileDlg();
  if (!chosen || chosen->empty()) return;
  openFile(*chosen);
}

void MainCubit::loadFile(const std::string& path) {
  if (isBusy() || !closeContents(false)) return;
  openFile(path);
}

bool MainCubit::openFile(const std::string& path) {
  std::string text;
  if (const auto read = files::readText(path, text); !read.ok()) {
    showErrorDlg(read.error);
    return false;
  }
  contents::ContentsPtr opened;
  try {
    opened = contents::readContents(text);
  } catch (const std::exception& error) {
    showErrorDlg(error.what());
    return false;
  }
  path_ = path;
  contents_ = opened;
  history_.setSaved(opened);
  setOnDisk(files::stampOf(path, text));
  showStatus(std::make_shared<LoadingState>(path_), [this] { update(homeState(), true); });
  return true;
}

void MainCubit::restoreContents(const std::string& path, contents::ContentsPtr restored,
                                const std::optional<files::Stamp>& base) {
  // The saved version is what the file holds now; a file that is missing or unreadable has
  // none, so the recovered work counts as unsaved all the same.
  contents::ContentsPtr onDisk;
  std::string text;
  if (files::readText(path, text).ok()) {
    try {
      onDisk = contents::readContents(text);
    } catch (const std::exception&) {
    }
  }
  // Whatever the file holds now was not seen by the one who did the work: a save compares the
  // file with the version the work started from, and a copy that does not say which version
  // that was (or a new document's, which started from none) matches no file, so any file found
  // there is asked about before it is replaced.
  setOnDisk(base && base->known ? *base : files::Stamp{.known = true, .size = -1});
  path_ = path;
  history_.setSaved(onDisk);
  contents_ = std::move(restored);
  update(homeState(), true);
}

bool MainCubit::saveContents() {
  if (isBusy()) return false;
  if (path_.empty()) {
    saveAsContents();
  } else {
    saveTo(path_);
  }
  return true;
}

void MainCubit::saveAsContents() {
  if (isBusy()) return;
  const auto chosen = showSaveFileDlg("다른이름으로 저장");
  if (chosen && !chosen->empty()) saveTo(*chosen);
}

bool MainCubit::saveTo(const std::string& path) {
  if (path == path_ && files::changedSince(path, onDisk_) &&
      dialogs_.message("다른 프로그램이 파일을 바꾸었습니다. 덮어쓸까요?", {"덮어쓰기", "취소"}) !=
          0) {
    return false;
  }
  const std::string text = contents::writeContents(*contents_);
  if (const auto written = files::writeText(path, text); !written.ok()) {
    showErrorDlg(written.error);
    return false;
  }
  path_ = path;
  history_.setSaved(contents_);
  setOnDisk(files::stampOf(path, text));
  auto refreshed = state_->refresh(*this);
  showStatus(std::make_shared<SavingState>(path_),
             [this, refreshed = std::move(refreshed)] { publish(refreshed); });
  return true;
}

bool MainCubit::closeContents(bool isConfirmDlg) {
  if (isConfirmDlg && showCloseConfirmDlg() != true) return false;
  if (!isDirty()) return true;
  const auto answer = showSaveConfirmDlg();
  if (answer == 1) return saveTo(path_);
  // A question dismissed without a button decides nothing, so the work stays.
  return answer == 0;
}

void MainCubit::setOnDisk(const files::Stamp& stamp) {
  onDisk_ = stamp;
  declined_ = {};
}

bool MainCubit::reloadIfChanged() {
  if (isBusy() || path_.empty() || isDirty() || !files::changedSince(path_, onDisk_)) return false;
  if (declined_.known && !files::changedSince(path_, declined_)) return false;
  const auto answer = dialogs_.message("다른 프로그램이 파일을 바꾸었습니다. 다시 불러올까요?",
                                       {"다시 불러오기", "무시"});
  if (answer == 0 && openFile(path_)) return true;
  // Not asked again until the file changes once more; a save still asks before overwriting.
  declined_ = files::stampNow(path_);
  return false;
}

std::optional<int> MainCubit::showSaveConfirmDlg() {
  const auto index =
      dialogs_.message("컨텐츠가 이전과 다릅니다. 컨텐츠를 저장할까요?", {"예", "아니오", "취소"});
  switch (index.value_or(-1)) {
    case 0:
      return 1;
    case 1:
      return 0;
    case 2:
      return -1;
    default:
      return std::nullopt;
  }
}

std::optional<bool> MainCubit::showCloseConfirmDlg() {
  const auto index = dialogs_.message("정말로 종료할까요?", {"예", "아니오"});
  if (index == 0) return true;
  if (index == 1) return false;
  return std::nullopt;
}

void MainCubit::showErrorDlg(const std::string& message) { dialogs_.message(message, {"확인"}); }

std::optional<std::string> MainCubit::showOpenFileDlg() {
  return dialogs_.openFile(
      {.title = "", .fileName = "", .initialLocation = path_, .extensions = kContentExtensions});
}

std::optional<std::string> MainCubit::showSaveFileDlg(const std::string& title) {
  return dialogs_.saveFile({.title = title,
                            .fileName = path_.empty() ? "제목없음.txt" : paths::fileName(path_),
                            .initialLocation = path_,
                            .extensions = kContentExtensions});
}
