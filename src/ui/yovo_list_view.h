#pragma once

#include <QElapsedTimer>
#include <QListView>
#include <QTimer>
#include <optional>

class YovoListDelegate;

// The list area of the list editor: a list view whose rows YovoListDelegate paints, one tab stop
// whose arrow keys move the current row. A row is moved by dragging its handle: a line shows
// where it would land, and the view scrolls while the pointer stays at its top or bottom edge.
// The view's selection shows the editor's selection; only the editor changes it.
//
// Keys on the current row: Enter opens it; Space opens it too, or toggles its selection while
// rows are selected; Ctrl+Space toggles; Alt+Up/Down or Ctrl+Shift+Up/Down move it; Insert adds
// after it; Delete deletes the selection (or the row when none is selected). Ctrl+C, Ctrl+X and
// Ctrl+V copy, cut and paste, Ctrl+D duplicates; Shift+F10 or the Menu key (as a right click on a
// row) asks for the row's menu.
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

  // How far a drag scrolls the list each 30 ms with the pointer `depth` pixels into the edge's
  // band (negative at the top) after resting there for `restedMs`: faster the deeper, and twice
  // as fast for every second of rest, so that a list of thousands of rows can be crossed; four
  // pages at most.
  static int edgeScrollStep(int depth, qint64 restedMs, int page);

  // True while the editor has rows selected: Space then toggles instead of opening.
  void setSelecting(bool selecting) { selecting_ = selecting; }

  // Only the editor selects; Ctrl+A in the list selects nothing either.
  void selectAll() override {}

 signals:
  // The row `from` was dropped at position `to`, counted before it was taken out.
  void moveRequested(int from, int to);
  // Enter or Space on the current row: the keyboard's click on a row.
  void openRequested(int row);
  // The keys of the row's buttons and of the toolbar's delete, for the current row.
  void addAfterRequested(int row);
  void toggleRequested(int row);
  void deleteRequested(int row);
  void copyRequested(int row);
  void cutRequested(int row);
  void pasteRequested(int row);
  void duplicateRequested(int row);
  // The menu of `row` (-1: of the list, as below its rows), to be shown at `globalPos`.
  void menuRequested(int row, QPoint globalPos);

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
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
  // Asks for the current row's menu, shown below the row, as the keyboard opens it.
  void requestMenuFromKeyboard();

  YovoListDelegate* delegate_;
  bool selecting_ = false;
  int pressedHandle_ = -1;  // the row whose handle the left button holds
  QPoint pressPos_;
  std::optional<Drag> drag_;
  QTimer edgeScroll_;
  QElapsedTimer edgeRest_;  // since the pointer came to rest in an edge's band
};
