#include "ui/spot_list.h"

#include <QKeyEvent>

void SpotRows::setRows(contents::ContentsPtr document, std::vector<SpotRow> rows) {
  beginResetModel();
  document_ = std::move(document);
  rows_ = std::move(rows);
  endResetModel();
}

void SpotRows::appendRows(std::vector<SpotRow> rows) {
  if (rows.empty()) return;
  const int first = rowCount();
  beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
  rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()),
               std::make_move_iterator(rows.end()));
  endInsertRows();
}

QString SpotRows::headlineOf(const SpotRow& shown) const {
  if (!shown.headline.isEmpty() || shown.start < 0) return shown.headline;
  const std::string* value = tools::textAt(*document_, shown.spot);
  if (value == nullptr) return {};
  // The match with some text before it, on one line; the view cuts what does not fit.
  constexpr int kBefore = 24;
  const QString text = QString::fromStdString(*value).replace('\n', ' ');
  const int from = std::max(0, shown.start - kBefore);
  return (from > 0 ? "…" : "") + text.mid(from);
}

int SpotRows::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant SpotRows::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || document_ == nullptr) return {};
  const SpotRow& shown = row(index.row());
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleDescriptionRole:
      return headlineOf(shown) + '\n' +
             QString::fromStdString(tools::trail(*document_, shown.spot));
    case Qt::ToolTipRole: {
      // The row may cut a problem's message; its tooltip holds it whole.
      const QString place = QString::fromStdString(tools::jsonPath(shown.spot));
      return shown.headline.isEmpty() ? place : shown.headline + '\n' + place;
    }
    default:
      return {};
  }
}

SpotList::SpotList(QWidget* parent) : QListView(parent) {
  rows_ = new SpotRows(this);
  setModel(rows_);
  // Every row has two lines: the view measures one, not each of thousands.
  setUniformItemSizes(true);
  setWordWrap(false);
  // A problem's message ends in the name that it speaks of: the reason before it, verb included,
  // stays whole.
  setTextElideMode(Qt::ElideRight);
  setEditTriggers(NoEditTriggers);
  setSelectionMode(SingleSelection);
  setAlternatingRowColors(true);
  connect(this, &QListView::clicked, this,
          [this](const QModelIndex& index) { emit chosen(index.row()); });
}

void SpotList::setCurrentRow(int index) {
  if (index < 0 || index >= rows_->rowCount()) return;
  const QModelIndex at = rows_->index(index);
  setCurrentIndex(at);
  scrollTo(at);
}

void SpotList::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      currentIndex().isValid()) {
    emit chosen(currentIndex().row());
    return;
  }
  QListView::keyPressEvent(event);
}
