#include "ui/yovo_list_rows.h"

void YovoListRows::setRows(const std::vector<std::string>& labels,
                           const std::optional<std::string>& mediaPath) {
  QStringList next;
  next.reserve(static_cast<qsizetype>(labels.size()));
  for (const std::string& label : labels) next.push_back(QString::fromStdString(label));
  mediaPath_ = mediaPath;

  // Rows are added or taken away at the end and the others change in place: a reset would
  // scroll the view back to the top and forget its current row.
  const int old = static_cast<int>(labels_.size());
  const int n = static_cast<int>(next.size());
  if (n > old) {
    beginInsertRows({}, old, n - 1);
    labels_ = std::move(next);
    lookUpMedia();
    endInsertRows();
  } else if (n < old) {
    beginRemoveRows({}, n, old - 1);
    labels_ = std::move(next);
    lookUpMedia();
    endRemoveRows();
  } else {
    labels_ = std::move(next);
    lookUpMedia();
  }
  if (std::min(n, old) > 0) emit dataChanged(index(0), index(std::min(n, old) - 1));
}

void YovoListRows::recheckMedia() {
  if (!mediaPath_ || labels_.isEmpty()) return;
  lookUpMedia();
  emit dataChanged(index(0), index(static_cast<int>(labels_.size()) - 1));
}

void YovoListRows::lookUpMedia() {
  media_.clear();
  if (!mediaPath_) return;
  media_.reserve(static_cast<std::size_t>(labels_.size()));
  for (const QString& label : labels_)
    media_.push_back(findMedia(*mediaPath_, label.toStdString()));
}

const MediaFile& YovoListRows::media(int row) const {
  static const MediaFile none;
  return row >= 0 && row < static_cast<int>(media_.size()) ? media_[row] : none;
}

int YovoListRows::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(labels_.size());
}

QVariant YovoListRows::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= labels_.size()) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      return labels_[index.row()];
    case Qt::AccessibleDescriptionRole: {
      const MediaFile& file = media(index.row());
      return file.missing() ? file.missingText() : QString();
    }
    case MissingRole:
      return media(index.row()).missing();
    default:
      return {};
  }
}

Qt::ItemFlags YovoListRows::flags(const QModelIndex& index) const {
  // Selectable: the view's selection shows the editor's selection. Nothing is edited in place.
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                         : Qt::NoItemFlags;
}
