/*
 * Gives list views of class YovoListView accessible rows. ListAccessible makes a RowAccessible for
 * a row number the first time it is asked, registers it with Qt and keeps its id by row. A row
 * reads its texts, place and state from the view's model each time it is asked, so it follows
 * changes without a new interface. Rows are held by number, not by model item, so after rows move
 * an interface answers for whatever row now has its number.
 */
#include "ui/list_accessible.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QListView>
#include <QPointer>

namespace list_accessible {

// One row, by its number: its texts are read from the model when asked, so a row that changed
// reads its new text without a new interface.
class RowAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  RowAccessible(QListView* view, int row) : view_(view), row_(row) {}

  bool isValid() const override {
    // Invalid once the view is gone, has no model, or has shrunk below this row; every other
    // method answers empty values then.
    return view_ && view_->model() != nullptr && row_ < view_->model()->rowCount();
  }
  // No QObject backs a row: it is not a widget of its own.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    // Goes through Qt's lookup, which asks the installed factory, so the parent is the list's
    // interface.
    return QAccessible::queryAccessibleInterface(view_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  void setText(QAccessible::Text, const QString&) override {}

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    switch (t) {
      case QAccessible::Name:
        // The model must provide AccessibleTextRole; a model without it gives rows empty names.
        return index().data(Qt::AccessibleTextRole).toString();
      case QAccessible::Description:
        return index().data(Qt::AccessibleDescriptionRole).toString();
      default:
        return {};
    }
  }

  QRect rect() const override {
    if (!isValid()) return {};
    const QRect shown = view_->visualRect(index());
    // visualRect is in viewport coordinates, and screen readers want global ones.
    return QRect(view_->viewport()->mapToGlobal(shown.topLeft()), shown.size());
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) return state;
    state.selectable = true;
    state.focusable = true;
    state.multiSelectable = true;
    state.selected = view_->selectionModel()->isSelected(index());
    // Current is not focused: the list holds its current row while another control has the focus.
    state.focused = view_->hasFocus() && view_->currentIndex() == index();
    // A row scrolled out of the viewport reads as invisible but stays a child.
    state.invisible = !view_->viewport()->rect().intersects(view_->visualRect(index()));
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    // Only the action interface is offered; any other type answers nullptr.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override { return {toggleAction(), setFocusAction()}; }
  void doAction(const QString& name) override {
    if (!isValid()) return;
    if (name == toggleAction()) {
      // The editor follows the view's selection, as when a row's button toggles it.
      view_->selectionModel()->select(index(), QItemSelectionModel::Toggle);
    } else if (name == setFocusAction()) {
      view_->setFocus(Qt::OtherFocusReason);
      // NoUpdate moves the current row without changing the selection.
      view_->selectionModel()->setCurrentIndex(index(), QItemSelectionModel::NoUpdate);
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // Always column 0: the list has one column of rows.
  QModelIndex index() const { return view_->model()->index(row_, 0); }

  QPointer<QListView> view_;
  int row_;
};

// The list: its rows as children, made once each and kept in Qt's registry of interfaces, which
// owns them; they go with the list.
class ListAccessible : public QAccessibleWidget {
 public:
  explicit ListAccessible(QListView* view) : QAccessibleWidget(view, QAccessible::List) {}
  ~ListAccessible() override {
    // Each row made by child() is deleted through its registered id when the list's interface
    // goes.
    for (const QAccessible::Id id : std::as_const(rows_))
      QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return view()->model() ? view()->model()->rowCount() : 0; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    // A row made once is reused for its number; when the model shrinks, rows past the end stay
    // cached but report invalid.
    if (const auto found = rows_.constFind(index); found != rows_.cend())
      return QAccessible::accessibleInterface(*found);
    auto* row = new RowAccessible(view(), index);
    // Once registered, the row is owned by Qt's registry; only its id is kept here.
    rows_.insert(index, QAccessible::registerAccessibleInterface(row));
    return row;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Looks only at rows already made, so a row never asked for has no index.
    for (auto it = rows_.cbegin(); it != rows_.cend(); ++it) {
      if (QAccessible::accessibleInterface(it.value()) == child) return it.key();
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // Screen readers ask with global coordinates; indexAt wants viewport ones.
    const QPoint at = view()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = view()->indexAt(at);
    return index.isValid() ? child(index.row()) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const QModelIndex current = view()->currentIndex();
    // A current row counts as the focused child only while the view itself has the focus.
    return view()->hasFocus() && current.isValid() ? child(current.row()) : nullptr;
  }

 private:
  QListView* view() const { return static_cast<QListView*>(widget()); }

  // Mutable because child(), which is const, fills it on first use.
  mutable QHash<int, QAccessible::Id> rows_;
};

}  // namespace list_accessible

QAccessibleInterface* listAccessible(const QString& className, QObject* object) {
  if (className != QLatin1String("YovoListView")) return nullptr;
  // The class name alone decides; the cast takes for granted that a YovoListView is a QListView.
  return new list_accessible::ListAccessible(static_cast<QListView*>(object));
}
