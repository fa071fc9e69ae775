#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "contents/contents.h"
#include "cubit/dialogs.h"
#include "cubit/history.h"
#include "main_state.h"
#include "platform/files.h"

// The document controller: path, document and its history; publishes the state that the window
// shows and carries out the file commands. It tells apart what changed: the document (or its
// path), the history (the undo and redo counts, the unsaved mark) and the screen, so that each
// listener follows only what it needs.
class MainCubit : public QObject {
  Q_OBJECT

 public:
  explicit MainCubit(Dialogs& dialogs, QObject* parent = nullptr);

  // Full path of the content file; "" while none is open.
  const std::string& path() const { return path_; }
  const contents::ContentsPtr& contents() const { return contents_; }
  const History& history() const { return history_; }
  // True when a document is open and differs from the saved version.
  bool isDirty() const { return isUnsaved(contents_); }
  // True when a document is open and `document` differs from its saved version.
  bool isUnsaved(const contents::ContentsPtr& document) const;
  // The document that `edit` would make, worked out without recording or publishing anything;
  // the controller's document stays as it is.
  contents::ContentsPtr tryEdit(const std::function<void()>& edit);
  // The home screen of the document.
  StatePtr homeState() const;
  // The state last published.
  const StatePtr& state() const { return state_; }
  // True while a status screen (loading, saving) is shown; file commands, undo and redo are
  // ignored then.
  bool isBusy() const;
  Dialogs& dialogs() const { return dialogs_; }
  // The file at `path()` as this editor last read or wrote it; not known for a new document.
  const files::Stamp& onDisk() const { return onDisk_; }

  // Replaces the document; records and publishes nothing (StateCubit.updateContents).
  void setContents(contents::ContentsPtr contents);

  void update(StatePtr state, bool initAction = false);
  // One user change: the document becomes `edit` of the current one, then `screen()` (built for
  // the new document) is published and recorded as one undo step, with no moment in between.
  void apply(const std::function<contents::ContentsPtr(const contents::ContentsPtr&)>& edit,
             const std::function<StatePtr()>& screen);
  void undo();
  void redo();
  // "새로 만들기": true when a new document was created.
  bool clearContents();
  // "불러오기".
  void loadContents();
  // "불러오기" of a known file (dropped on the window): the save question, then `path`.
  void loadFile(const std::string& path);
  // Opens `path` as "불러오기" does after its dialog; false when it could not be read.
  bool openFile(const std::string& path);
  // Shows work recovered after a crash as an unsaved document of the file `path`. `base` is the
  // version of that file that the work was based on; without it, or when the file differs from
  // it now, a save asks before replacing the file.
  void restoreContents(const std::string& path, contents::ContentsPtr restored,
                       const std::optional<files::Stamp>& base = std::nullopt);
  // "저장하기": false only when ignored because a status screen is shown.
  bool saveContents();
  // "다른이름으로 저장".
  void saveAsContents();
  // The close check: true means the caller may go on.
  bool closeContents(bool isConfirmDlg = true);
  // The window is active again: when another program changed the file of a document without
  // unsaved changes, offers to read it again. True when it was read again.
  bool reloadIfChanged();

  // Delay of the status screens; tests shorten it.
  void setStatusDelayMs(int ms) { statusDelayMs_ = ms; }

 signals:
  // Each publication, after documentChanged and historyChanged where they apply.
  void stateChanged(StatePtr state);
  // The document or its path is another one than at the last publication.
  void documentChanged();
  // The undo or redo count or the unsaved mark is another one than at the last publication.
  void historyChanged();

 private:
  void publish(StatePtr state);
  // Writes the file; false (after the error dialog) when the write failed.
  bool saveTo(const std::string& path);
  // What this editor just read or wrote at `path_`.
  void setOnDisk(const files::Stamp& stamp);
  // Publishes a status screen and runs `then` when its delay is over.
  void showStatus(StatePtr status, std::function<void()> then);

  std::optional<int> showSaveConfirmDlg();
  std::optional<bool> showCloseConfirmDlg();
  void showErrorDlg(const std::string& message);
  std::optional<std::string> showOpenFileDlg();
  std::optional<std::string> showSaveFileDlg(const std::string& title);

  Dialogs& dialogs_;
  std::string path_;
  contents::ContentsPtr contents_;
  History history_;
  // What the last publication announced.
  contents::ContentsPtr announcedDocument_;
  std::string announcedPath_;
  std::tuple<int, int, bool> announcedHistory_{0, 0, false};
  // The file as this editor last read or wrote it, and as it was when a reload was declined.
  files::Stamp onDisk_;
  files::Stamp declined_;
  StatePtr state_;
  int statusDelayMs_ = 500;
  bool trying_ = false;  // inside tryEdit: update() records and publishes nothing
  // Runs the step after a status screen; any other publication cancels it.
  QTimer statusTimer_;
  std::function<void()> afterStatus_;
};
