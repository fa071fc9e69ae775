#include "ui/yovo_list_rows.h"

#include "contents/utf8.h"

void YovoListRows::setRows(int count, Label label, const std::optional<std::string>& mediaPath) {
  label_ = std::move(label);
  mediaPath_ = mediaPath;
  labels_.clear();
  media_.clear();

  // Rows are added or taken away at the end and the others change in place: a reset would
  // scroll the view back to the top and forget its current row.
  const int old = count_;
  if (count > old) {
    beginInsertRows({}, old, count - 1);
    count_ = count;
    endInsertRows();
  } else if (count < old) {
    beginRemoveRows({}, count, old - 1);
    count_ = count;
    endRemoveRows();
  }
  if (std::min(count, old) > 0) emit dataChanged(index(0), index(std::min(count, old) - 1));
}

void YovoListRows::recheckMedia() {
  if (!mediaPath_ || count_ == 0) return;
  media_.clear();
  emit dataChanged(index(0), index(count_ - 1));
}

const QString& YovoListRows::label(int row) const {
  auto found = labels_.find(row);
  if (found == labels_.end()) {
    // A name with a line break or a direction mark must not split or turn its row.
    const std::string text = label_ ? label_(row) : std::string();
    found = labels_.emplace(row, QString::fromStdString(utf8::shown(text))).first;
  }
  return found->second;
}

const MediaFile& YovoListRows::media(int row) const {
  static const MediaFile none;
  if (!mediaPath_ || row < 0 || row >= count_) return none;
  auto found = media_.find(row);
  if (found == media_.end())
    found = media_.emplace(row, findMedia(*mediaPath_, label_ ? label_(row) : std::string())).first;
  return found->second;
}

int YovoListRows::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : count_;
}

QVariant YovoListRows::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= count_) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      return label(index.row());
    case Qt::AccessibleDescriptionRole:
      return media(index.row()).faultText();
    case MissingRole:
      return media(index.row()).unusable();
    default:
      return {};
  }
}

Qt::ItemFlags YovoListRows::flags(const QModelIndex& index) const {
  // Selectable: the view's selection shows the editor's selection. Nothing is edited in place.
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                         : Qt::NoItemFlags;
}
