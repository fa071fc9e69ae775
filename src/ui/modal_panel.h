#pragma once

#include <QEventLoop>
#include <QFrame>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

class QBoxLayout;
class QLineEdit;
class QVBoxLayout;
class QWidget;

// The one modal dialog of the editor: a panel drawn inside the host's window over a scrim that
// covers the whole window. A window blocked by a real modal dialog never sees a click beside it;
// the scrim does, so a click outside the panel dismisses it.
//
// While the panel is open nothing else in the window reacts to mouse or keyboard, and shortcuts
// are off. The main Enter key (not the keypad's, not a repeat) chooses the first button wherever
// the focus is inside the panel; Escape dismisses. Panels may be nested: only the top one reacts.
//
// Use it on the stack: build the body, then exec().
class ModalPanel : public QObject {
  Q_OBJECT

 public:
  // `title` "" shows no title line. `buttons` stand in this order; the first is the default.
  ModalPanel(QWidget* host, const QString& title, const QStringList& buttons);
  ~ModalPanel() override;

  // Where the dialog's own controls go, between the title and the buttons.
  QVBoxLayout* body() const { return body_; }
  QFrame* panel() const { return panel_; }

  // Shows the panel and waits. The index of the chosen button; nullopt when dismissed (a click
  // outside, Escape, the window closing or the application quitting) and, at once, when the
  // window is not shown.
  std::optional<int> exec();
  // Closes the panel with this answer; only the first call counts.
  void done(std::optional<int> answer);

  // True while a panel waits for an answer in `window`.
  static bool isOpen(const QWidget* window);

  // A one-line field with an outlined border: `hint` shows inside while the field is empty and
  // floats above it once there is text.
  QLineEdit* addField(QBoxLayout* layout, const QString& hint, const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The scrim over the whole window, the panel never larger than the window.
  void fitToWindow();
  bool isTop() const;
  static void raiseScrims();
  bool inPanel(const QObject* object) const;
  bool filterKey(QObject* watched, QEvent* event);
  void moveFocus(bool forward);
  // Tab and screen readers go from the top down: the body, then the buttons.
  void followVisualOrder();

  QPointer<QWidget> window_;
  QPointer<QWidget> scrim_;
  QPointer<QFrame> panel_;
  QVBoxLayout* body_ = nullptr;
  QWidgetList buttons_;
  QPointer<QWidget> previousFocus_;
  QEventLoop loop_;
  std::optional<int> answer_;
  bool finished_ = false;
  bool pressedOutside_ = false;
};
