#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "ui/media_preview.h"

// The rows of the list editor: one label per item and, for lists of file names, the media file
// that each label names. A new set of labels keeps the rows that stay, so that a view keeps its
// scroll position and its current row across the rebuilds of an edit.
class YovoListRows : public QAbstractListModel {
  Q_OBJECT
 public:
  enum Role {
    MissingRole = Qt::UserRole + 1,  // bool: the label names a file that is not there
  };

  using QAbstractListModel::QAbstractListModel;

  // `mediaPath`: the labels name files beside this content file; nullopt when they name none.
  void setRows(const std::vector<std::string>& labels, const std::optional<std::string>& mediaPath);
  // Looks again whether the named files exist.
  void recheckMedia();
  // The file that the row's label names; an empty one when it names none.
  const MediaFile& media(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  void lookUpMedia();

  QStringList labels_;
  std::optional<std::string> mediaPath_;
  std::vector<MediaFile> media_;  // one per row with a media path, else empty
};
