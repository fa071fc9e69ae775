#pragma once

#include <QLabel>

// A one-line label that shows as much of its text as its width allows, cut in the middle, with
// `whole` (by default the text itself) in its tooltip. It asks for no width of its own: the layout
// gives what is left.
class ElidedLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ElidedLabel(QWidget* parent = nullptr);

  void setFullText(const QString& text, const QString& whole = {});

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void elide();

  QString fullText_;
};
