#pragma once

#include <QAbstractButton>

class QLabel;
class QToolButton;
struct MediaFile;

// One row of the list editor: a card with the row number, the label and three small buttons.
// Clicking the card outside the buttons emits clicked(); the card is checked while its item is
// selected, which is drawn as the highlight.
class YovoListRow : public QAbstractButton {
  Q_OBJECT
 public:
  explicit YovoListRow(QWidget* parent = nullptr);

  void setItem(int index, const QString& label, bool selected);
  // The media file that the label names: a missing one is marked, any one is previewed on hover.
  // An empty `file` for labels that name none.
  void setMedia(const MediaFile& file);
  bool isMarkedMissing() const;
  int index() const { return index_; }

  QToolButton* addAfterButton() const { return addAfter_; }
  QToolButton* toggleButton() const { return toggle_; }
  QToolButton* moveButton() const { return move_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // The highlight follows the list's selection, never a click.
  void nextCheckState() override {}

 private:
  int index_ = 0;
  QLabel* number_;
  QLabel* label_;
  QLabel* missingIcon_;
  QToolButton* addAfter_;
  QToolButton* toggle_;
  QToolButton* move_;
};
