#pragma once

#include <QAbstractItemDelegate>
#include <QIcon>
#include <QPixmap>
#include <optional>

class QAbstractItemView;
class QToolButton;

// Paints each row of the list editor as a card: the row number, the label (red with a warning
// sign when it names a missing file) and the three small buttons "뒤에 추가", "선택/해제" and
// "이동" at its right edge; and turns clicks on a row into the signals below. Rows are only
// painted, so a list of any length costs no widget per row.
class YovoListDelegate : public QAbstractItemDelegate {
  Q_OBJECT
 public:
  enum class Part { None, Row, AddAfter, Toggle, Move };

  explicit YovoListDelegate(QAbstractItemView* view);

  // Where `part` lies in the row whose item rectangle (the view's visualRect) is `item`; Row is
  // the card.
  QRect partRect(const QRect& item, Part part) const;
  Part partAt(const QRect& item, QPoint pos) const;

  // Where the pointer is over the view's viewport, for the hover look of the buttons.
  void setHover(std::optional<QPoint> pos);
  // Forgets a pressed button whose release went elsewhere.
  void clearPress();
  // The row being dragged, drawn faded in its place; -1 for none.
  void setDraggedRow(int row) { draggedRow_ = row; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;

 signals:
  // A click on the card outside its buttons.
  void rowClicked(int row);
  void addAfterClicked(int row);
  void toggleClicked(int row);
  // The left button went down on the row's handle at `pos` (viewport coordinates).
  void handlePressed(int row, QPoint pos);

 private:
  struct Press {
    int row = -1;
    Part part = Part::None;
  };

  int rowHeight() const;
  QSize buttonSize() const;
  void updateRow(int row) const;

  QAbstractItemView* view_;
  QToolButton* measure_;  // never shown: gives the buttons the size and look of tool buttons
  QIcon addAfterIcon_;
  QIcon toggleIcon_;
  QIcon moveIcon_;
  QPixmap warning_;
  Press press_;
  std::optional<QPoint> hover_;
  int draggedRow_ = -1;
};
