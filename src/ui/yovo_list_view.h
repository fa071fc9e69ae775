#pragma once

#include <QListView>
#include <QTimer>
#include <optional>

class YovoListDelegate;

// The list area of the list editor: a list view whose rows YovoListDelegate paints, one tab stop
// whose arrow keys move the current row. A row is moved by dragging its handle: a line shows
// where it would land, and the view scrolls while the pointer stays at its top or bottom edge.
// The view's selection shows the editor's selection; only the editor changes it.
class YovoListView : public QListView {
  Q_OBJECT
 public:
  explicit YovoListView(QWidget* parent = nullptr);

  YovoListDelegate* delegate() const { return delegate_; }

  // The drop position for the pointer at `pos` (viewport coordinates): 0 before the first row,
  // the number of rows after the last.
  int dropPosition(QPoint pos) const;
  bool isDragging() const { return drag_.has_value(); }
  // Where the dragged row would land now, as dropPosition() counts; -1 without a drag.
  int dropTarget() const { return drag_ ? drag_->to : -1; }
  // Ends a drag without a move, as when the rows change under it.
  void cancelDrag();

  // Only the editor selects; Ctrl+A in the list selects nothing either.
  void selectAll() override {}

 signals:
  // The row `from` was dropped at position `to`, counted before it was taken out.
  void moveRequested(int from, int to);
  // Enter or Space on the current row: the keyboard's click on a row.
  void openRequested(int row);

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Drag {
    int from;
    int to;
    int grabY;   // pointer height within the dragged row
    QPoint pos;  // the pointer, in the viewport
  };

  void dragTo(QPoint pos);
  void scrollAtEdge();
  int boundaryY(int position) const;

  YovoListDelegate* delegate_;
  int pressedHandle_ = -1;  // the row whose handle the left button holds
  QPoint pressPos_;
  std::optional<Drag> drag_;
  QTimer edgeScroll_;
};
