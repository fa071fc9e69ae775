#pragma once

#include <QLineEdit>
#include <QPointer>
#include <optional>
#include <string>

#include "cubit/dialogs.h"
#include "ui/modal_panel.h"

class QWidget;

// Asks for one line of text over the window of `host`. With a content file path it also offers
// to pick a media file ("찾기", which answers the picked file's relative path at once) and to open
// the file that the text names.
class InputTextDialog {
 public:
  InputTextDialog(Dialogs& dialogs, QWidget* host, Dialogs::InputRequest request);

  // Shows the dialog and waits: the entered or picked text (possibly empty), or nullopt when
  // cancelled.
  std::optional<std::string> exec();

 private:
  void pickFile();

  Dialogs& dialogs_;
  Dialogs::InputRequest request_;
  ModalPanel panel_;
  QPointer<QLineEdit> field_;
  std::optional<std::string> picked_;
};

// Opens InputTextDialog and answers what it answers.
std::optional<std::string> buildInputTextDialog(Dialogs& dialogs, QWidget* host,
                                                const Dialogs::InputRequest& request);
