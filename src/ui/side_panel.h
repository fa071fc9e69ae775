#pragma once

#include <QFrame>

class QLabel;
class QVBoxLayout;

// A panel beside the screen with a title and a close button: the problems list and find. It
// takes nothing from the screen but width, so editing goes on while it is open; a splitter
// between them sets how much.
class SidePanel : public QFrame {
  Q_OBJECT
 public:
  explicit SidePanel(const QString& objectName, QWidget* parent = nullptr);
  void setTitle(const QString& title);
  QVBoxLayout* body() const { return body_; }
  QSize sizeHint() const override;

 signals:
  void closed();

 protected:
  // Escape closes it, wherever the keyboard is inside it.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void close();

  QLabel* title_;
  QVBoxLayout* body_;
};
