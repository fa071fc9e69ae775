/*
 * Implements the Dialogs interface over a host widget: messages, text input and new contents open
 * as modal panels inside the host's window, and the three file choosers all go through
 * runFileDialog with a different accept and file mode. host_ is a QPointer, so once the host is
 * destroyed it reads null. The panel methods then return nullopt or nullptr without showing
 * anything, while the file dialogs still run, only without a parent window. Each call blocks in
 * exec() until the user answers.
 */
#include "ui/widget_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/input_text_dialog.h"
#include "ui/modal_panel.h"
#include "ui/new_contents_dialog.h"

namespace {

QString nameFilter(const std::vector<std::string>& extensions) {
  QStringList names, patterns;
  for (const auto& extension : extensions) {
    names << QString::fromStdString(extension);
    patterns << "*." + QString::fromStdString(extension);
  }
  return names.join(", ") + " (" + patterns.join(' ') + ")";
}

// Runs a file dialog in the folder of `request.initialLocation` (a file's full path or "");
// the chosen path, or nullopt when cancelled.
std::optional<std::string> runFileDialog(QWidget* host, const Dialogs::FileRequest& request,
                                         QFileDialog::AcceptMode mode,
                                         QFileDialog::FileMode fileMode) {
  // The dialog belongs to the host's top-level window rather than the host itself; a null host
  // gives a dialog with no parent, and then no size bound below.
  QWidget* window = host ? host->window() : nullptr;
  QFileDialog dialog(window, QString::fromStdString(request.title));
  // Never larger than the window that it belongs to.
  if (window != nullptr) dialog.resize(dialog.sizeHint().boundedTo(window->size()));
  dialog.setAcceptMode(mode);
  dialog.setFileMode(fileMode);
  // In the folder chooser, files are hidden so that only a folder can be picked.
  if (fileMode == QFileDialog::Directory) dialog.setOption(QFileDialog::ShowDirsOnly);
  if (!request.extensions.empty()) dialog.setNameFilter(nameFilter(request.extensions));
  // folder stays empty when no initial location is given, and the suggested file name below is
  // then selected as it stands.
  QString folder;
  if (!request.initialLocation.empty()) {
    const QFileInfo location(QString::fromStdString(request.initialLocation));
    // A path naming an existing folder opens that folder; any other path opens the folder that
    // contains it, e.g. "/home/a/b.txt" gives "/home/a".
    folder = location.isDir() ? location.absoluteFilePath() : location.absolutePath();
    dialog.setDirectory(folder);
  }
  if (!request.fileName.empty()) {
    const QString name = QString::fromStdString(request.fileName);
    // The suggested name is joined onto the folder so that the selection points into the folder
    // the dialog opened in.
    dialog.selectFile(folder.isEmpty() ? name : QDir(folder).filePath(name));
  }
  const bool accepted = dialog.exec() == QDialog::Accepted;
  // A window manager may leave the window inactive after the dialog, where it takes no key.
  if (window != nullptr) {
    window->activateWindow();
    window->raise();
  }
  // Only the first selected path is returned; a cancel and an empty selection both give nullopt.
  if (!accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // Separators are turned into the platform's own before the path leaves Qt as a UTF-8
  // std::string.
  return QDir::toNativeSeparators(dialog.selectedFiles().first()).toStdString();
}

// A message's text, as tall as it needs where the window has room, scrolling where it has not, so
// that the buttons below it always show.
class MessageText : public QScrollArea {
 public:
  // The label is the area's only content; with widgetResizable it is stretched to the area's
  // width, and with horizontal scrolling off, long lines wrap instead. NoFocus keeps Tab moving
  // between the buttons rather than stopping on the text.
  explicit MessageText(QLabel* label) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setFocusPolicy(Qt::NoFocus);
    setWidget(label);
  }
  // Reporting the label's own size and height for width lets the layout give the area just the
  // label's height where there is room, and less, with a vertical scroll bar, where there is not.
  QSize sizeHint() const override { return widget()->sizeHint(); }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return widget()->heightForWidth(width); }
};

}  // namespace

WidgetDialogs::WidgetDialogs(QWidget* host) : host_(host) {}

std::optional<int> WidgetDialogs::message(const std::string& text,
                                          const std::vector<std::string>& buttons) {
  // With no host there is nowhere to show the panel, so the call answers as if cancelled.
  if (!host_) return std::nullopt;
  QStringList labels;
  for (const auto& button : buttons) labels << QString::fromStdString(button);
  // The panel has no title; the buttons are given by their labels in order, and whatever exec()
  // returns is passed back as it is.
  ModalPanel panel(host_, QString(), labels);
  auto* label = new QLabel(QString::fromStdString(text));
  label->setObjectName("dialogText");
  // Plain text keeps angle brackets or ampersands in the message from being read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  panel.body()->addWidget(new MessageText(label));
  // Having no title, the panel takes the message itself as its name for screen readers.
  panel.panel()->setAccessibleName(label->text());
  return panel.exec();
}

std::optional<std::string> WidgetDialogs::openFile(const FileRequest& request) {
  return runFileDialog(host_, request, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
}

std::optional<std::string> WidgetDialogs::saveFile(const FileRequest& request) {
  return runFileDialog(host_, request, QFileDialog::AcceptSave, QFileDialog::AnyFile);
}

std::optional<std::string> WidgetDialogs::openFolder(const FileRequest& request) {
  return runFileDialog(host_, request, QFileDialog::AcceptOpen, QFileDialog::Directory);
}

std::optional<std::string> WidgetDialogs::inputText(const InputRequest& request) {
  if (!host_) return std::nullopt;
  return buildInputTextDialog(*this, host_, request);
}

contents::SlotContentsPtr WidgetDialogs::newContents() {
  if (!host_) return nullptr;
  // A null host gives null, the same answer as a cancelled dialog.
  return NewContentsDialog(host_).exec();
}
