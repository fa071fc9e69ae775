#pragma once

#include <QFrame>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cubit/dialogs.h"

class QLabel;
class QLineEdit;
class QToolButton;

struct YovoTextParams {
  std::string label;
  std::string value;
  std::string hint;  // floating label inside the border; "" for none
  std::function<void(const std::string&)> onCommit;
  std::optional<std::string> path;  // content file path; given: a file field with find and open
  std::vector<std::string> fileExtensionList;
  std::string labelTooltip;  // "" for no tooltip
};

// The one-line text field of the editing screens: caption, field with a floating hint, clear
// button and, for file fields, find and open buttons.
//
// The widget is persistent: the screen creates it once and calls build() on every rebuild, so the
// field keeps the focus and cursor across the rebuild that its own commit causes. The edited
// text is handed back through onCommit when the field loses the focus (Enter takes the focus
// away) or its clear button is pressed, and only when it differs from the shown value; typing
// alone hands back nothing. onCommit may call build() on this same widget
// synchronously.
class YovoTextWidget : public QFrame {
  Q_OBJECT

 public:
  explicit YovoTextWidget(Dialogs& dialogs, QWidget* parent = nullptr);

  // Shows `params`: the buffer's text becomes params.value (kept as it is, cursor included, when
  // it already holds that text). Never hands anything back by itself.
  void build(const YovoTextParams& params);

  // Makes the field that holds the focus in `window` hand back its typed text, when it differs
  // from the shown value; the focus stays. The main window calls it before the close check and
  // before every menu command or shortcut, so that typed text is not lost. False when no field
  // has the focus there.
  static bool commitFocused(const QWidget* window);

  // Looks again whether the named media file exists (a file field only), as every build does.
  void recheckMedia();
  // Puts the keyboard in the field with `length` characters from `start` selected; the cursor
  // at the end for a negative `start`.
  void focusText(int start = -1, int length = 0);

 signals:
  // The user changed the text; nothing was handed back yet.
  void typing();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Hands the field's text back when it differs from the shown value.
  void handBack();
  void commit(const std::string& text);
  void pickFile();
  void updateHint();
  void showMedia();

  Dialogs& dialogs_;
  YovoTextParams params_;
  // Focus changes while building or handing back are our own doing, not the user's.
  bool quiet_ = false;

  QLabel* caption_;
  QFrame* outline_;
  QLineEdit* field_;
  QLabel* missingIcon_;
  QLabel* floatingHint_;
  QToolButton* clearButton_;
  QToolButton* findButton_;
  QToolButton* openButton_;
};
