#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QString>
#include <vector>

#include "contents/contents.h"
#include "tools/document_values.h"

// A row of the problems list or of find's results: what to say of a place in the document, the
// place, and the part of its text to select there.
struct SpotRow {
  tools::Spot spot;
  QString headline;  // "필수 항목이 비어 있습니다"; "": the text around the match
  int start = -1;    // the match in the field's text (UTF-16); -1 for none
  int length = 0;
};

// Rows of places in one document. The second line of a row, where the place is, is made only
// for the rows that are shown.
class SpotRows : public QAbstractListModel {
  Q_OBJECT
 public:
  using QAbstractListModel::QAbstractListModel;

  // The rows of `document`, replacing all.
  void setRows(contents::ContentsPtr document, std::vector<SpotRow> rows);
  // More rows of the same document at the end.
  void appendRows(std::vector<SpotRow> rows);
  const SpotRow& row(int index) const { return rows_[static_cast<std::size_t>(index)]; }
  const contents::ContentsPtr& document() const { return document_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  QString headlineOf(const SpotRow& row) const;

  contents::ContentsPtr document_;
  std::vector<SpotRow> rows_;
};

// The list of rows: a click or Enter on a row chooses it.
class SpotList : public QListView {
  Q_OBJECT
 public:
  explicit SpotList(QWidget* parent = nullptr);
  SpotRows* rows() const { return rows_; }
  // Makes `index` the current row and shows it.
  void setCurrentRow(int index);

 signals:
  void chosen(int index);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  SpotRows* rows_;
};
