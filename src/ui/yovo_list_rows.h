#pragma once

#include <QAbstractListModel>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "ui/media_preview.h"

// The rows of the list editor: one label per item and, for lists of file names, the media file
// that each label names. Labels and media files are made when a row is first asked for, so a
// rebuild of a long list costs what the visible rows cost. A new set of rows keeps the rows that
// stay, so that a view keeps its scroll position and its current row across the rebuilds of an
// edit.
class YovoListRows : public QAbstractListModel {
  Q_OBJECT
 public:
  enum Role {
    MissingRole = Qt::UserRole + 1,  // bool: the label names a file that the device cannot use
  };

  using QAbstractListModel::QAbstractListModel;

  using Label = std::function<std::string(int row)>;

  // `mediaPath`: the labels name files beside this content file; nullopt when they name none.
  void setRows(int count, Label label, const std::optional<std::string>& mediaPath);
  // Looks again whether the named files exist.
  void recheckMedia();
  // The file that the row's label names; an empty one when it names none.
  const MediaFile& media(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  const QString& label(int row) const;

  int count_ = 0;
  Label label_;
  std::optional<std::string> mediaPath_;
  // Shown labels, made on demand; references stay valid until the next setRows or recheckMedia.
  mutable std::unordered_map<int, QString> labels_;
  mutable std::unordered_map<int, MediaFile> media_;
};
