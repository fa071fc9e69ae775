/*
 * Provides helpers that drive a YovoListWidget as a user would. Points are computed from the
 * view's visual rect of a row and the delegate's part rectangles, and mouse events are sent to the
 * viewport. painted() paints one row through the view's item delegate onto a Recorder, a paint
 * device whose engine keeps the drawn texts, the pen colour of each text and a count of pixmaps
 * instead of pixels. The other helpers read the row labels, the selected rows and the missing
 * flag, and send tooltip events to the viewport.
 */
#include "support/yovo_list_driver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QPaintEngine>
#include <QPainter>
#include <QTest>
#include <algorithm>

#include "ui/yovo_list_delegate.h"
#include "ui/yovo_list_rows.h"
#include "ui/yovo_list_view.h"
#include "ui/yovo_list_widget.h"

namespace yovo_list {
namespace {

QModelIndex rowIndex(YovoListWidget* list, int row) {
  const QModelIndex index = list->view()->model()->index(row, 0);
  // The failure is non-fatal, and the invalid index is still returned to the caller.
  EXPECT_TRUE(index.isValid()) << "no row " << row << " in " << list->objectName().toStdString();
  return index;
}

// A paint device that keeps what PaintedRow tells of the drawing on it.
class Recorder : public QPaintDevice {
 public:
  PaintedRow row;

  // engine_ is mutable because paintEngine() is const but must hand out a non-const engine.
  QPaintEngine* paintEngine() const override { return &engine_; }

 protected:
  // Fixed metrics, 2000 by 200 pixels at 96 dpi with a ratio of 1, make the recorded drawing the
  // same on every screen.
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return 2000;
      case PdmHeight:
        return 200;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDepth:
        return 32;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return QPaintDevice::metric(metric);
    }
  }

 private:
  class Engine : public QPaintEngine {
   public:
    // Claiming every feature lets QPainter pass text and pixmaps straight to this engine.
    explicit Engine(PaintedRow& row) : QPaintEngine(AllFeatures), row_(row) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override {
      // The pen colour is kept from state updates, so each text recorded below is paired with the
      // colour in effect when it was drawn.
      if (state.state() & DirtyPen) pen_ = state.pen().color();
    }
    // Only the number of pixmaps is kept; their content and position are ignored.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++row_.pixmaps; }
    // Polygons and paths are dropped; only texts and pixmaps are recorded.
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override {
      row_.texts << item.text();
      row_.colors.push_back(pen_);
    }
    Type type() const override { return User; }

   private:
    PaintedRow& row_;
    QColor pen_;
  };
  // Declared after `row`, so `row` already exists when the engine takes a reference to it.
  mutable Engine engine_{row};
};

}  // namespace

RowPart buttonNamed(const QString& name) {
  if (name == "addAfter") return RowPart::AddAfter;
  if (name == "toggle") return RowPart::Toggle;
  // An unknown name fails the check and falls through to Move.
  EXPECT_EQ(name, "move") << "no row button " << name.toStdString();
  return RowPart::Move;
}

QPoint where(YovoListWidget* list, int row, RowPart part) {
  YovoListView* view = list->view();
  const QModelIndex index = rowIndex(list, row);
  // Scrolling first puts the row inside the viewport, so its visual rect gives reachable
  // coordinates.
  view->scrollTo(index);
  const QRect item = view->visualRect(index);
  const YovoListDelegate* delegate = view->delegate();
  switch (part) {
    case RowPart::Label: {
      // Left of the buttons, on the label.
      const QRect card = delegate->partRect(item, YovoListDelegate::Part::Row);
      // One third across the card lands on the label, to the left of the row's buttons.
      return QPoint(card.left() + card.width() / 3, card.center().y());
    }
    case RowPart::AddAfter:
      return delegate->partRect(item, YovoListDelegate::Part::AddAfter).center();
    case RowPart::Toggle:
      return delegate->partRect(item, YovoListDelegate::Part::Toggle).center();
    case RowPart::Move:
      return delegate->partRect(item, YovoListDelegate::Part::Move).center();
  }
  // Each of the four parts returns inside the switch; this return gives (0,0) for any other value.
  return {};
}

void click(YovoListWidget* list, int row, RowPart part) {
  const QPoint at = where(list, row, part);
  QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {}, at);
}

QPoint dropPoint(YovoListWidget* list, int to) {
  YovoListView* view = list->view();
  const int count = view->model()->rowCount();
  // For 3 rows, to = 1 gives 5 pixels below the top of row 1, and to = 3 gives 2 pixels above the
  // bottom of row 2; at least one row is needed.
  const QModelIndex anchor = rowIndex(list, std::min(to, count - 1));
  view->scrollTo(anchor);
  const QRect item = view->visualRect(anchor);
  // The upper edge of row `to`, or the lower edge of the last row.
  return QPoint(item.center().x(), to < count ? item.top() + 5 : item.bottom() - 2);
}

void drag(YovoListWidget* list, int from, QPoint target) {
  QWidget* viewport = list->view()->viewport();
  const QPoint start = where(list, from, RowPart::Move);
  QTest::mousePress(viewport, Qt::LeftButton, {}, start);
  // A first 3-pixel move from the press point comes before the move to the target.
  QTest::mouseMove(viewport, start + QPoint(0, 3));
  QTest::mouseMove(viewport, target);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, target);
}

void drag(YovoListWidget* list, int from, int to) {
  QWidget* viewport = list->view()->viewport();
  const QPoint start = where(list, from, RowPart::Move);
  QTest::mousePress(viewport, Qt::LeftButton, {}, start);
  QTest::mouseMove(viewport, start + QPoint(0, 3));
  // Here the target is computed after the press, and dropPoint scrolls to its anchor row, so the
  // point matches the scroll position at release.
  const QPoint target = dropPoint(list, to);
  QTest::mouseMove(viewport, target);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, target);
}

QStringList labels(YovoListWidget* list) {
  QStringList shown;
  const QAbstractItemModel* model = list->view()->model();
  // data() reads the display role, which is the label that the row shows.
  for (int row = 0; row < model->rowCount(); ++row) shown << model->index(row, 0).data().toString();
  return shown;
}

std::vector<int> highlighted(YovoListWidget* list) {
  std::vector<int> rows;
  for (const QModelIndex& index : list->view()->selectionModel()->selectedIndexes())
    rows.push_back(index.row());
  // Sorted, because selectedIndexes() gives the rows in no fixed order.
  std::sort(rows.begin(), rows.end());
  return rows;
}

bool markedMissing(YovoListWidget* list, int row) {
  return rowIndex(list, row).data(YovoListRows::MissingRole).toBool();
}

PaintedRow painted(YovoListWidget* list, int row) {
  YovoListView* view = list->view();
  const QModelIndex index = rowIndex(list, row);
  QStyleOptionViewItem option;
  option.initFrom(view);
  option.rect = view->visualRect(index);
  // The row is moved to y = 0 so that it fits on the Recorder's 200-pixel height.
  option.rect.moveTop(0);
  Recorder recorder;
  {
    QPainter painter(&recorder);
    view->itemDelegate()->paint(&painter, option, index);
  }
  return recorder.row;
}

void hover(YovoListWidget* list, int row, RowPart part) {
  QWidget* viewport = list->view()->viewport();
  const QPoint at = where(list, row, part);
  // The tooltip event carries both the local point and the matching global point, and is delivered
  // synchronously.
  QHelpEvent event(QEvent::ToolTip, at, viewport->mapToGlobal(at));
  QApplication::sendEvent(viewport, &event);
}

}  // namespace yovo_list
