#pragma once

#include <QButtonGroup>
#include <QLineEdit>
#include <QPointer>

#include "contents/slot_contents.h"
#include "ui/modal_panel.h"

class QWidget;

// Asks for the kind and the name of a new slot contents over the window of `host`.
class NewContentsDialog {
 public:
  explicit NewContentsDialog(QWidget* host);

  // Shows the dialog and waits: an empty slot contents of the chosen kind with the typed name
  // and no icon, or nullptr when cancelled.
  contents::SlotContentsPtr exec();

 private:
  ModalPanel panel_;
  QPointer<QButtonGroup> kinds_;
  QPointer<QLineEdit> name_;
};
