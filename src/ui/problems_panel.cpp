/*
 * Fills a SpotList with one row per problem, shows a label instead of the list when there are
 * none, and turns a chosen row back into its spot.
 */
#include "ui/problems_panel.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui/spot_list.h"

ProblemsPanel::ProblemsPanel(QWidget* parent) : SidePanel("problemsPanel", parent) {
  list_ = new SpotList(this);
  list_->setObjectName("problemList");
  list_->setAccessibleName("점검");
  none_ = new QLabel("문제가 없습니다.", this);
  none_->setObjectName("noProblems");
  none_->setAlignment(Qt::AlignCenter);
  body()->addWidget(none_);
  body()->addWidget(list_, 1);
  connect(list_, &SpotList::chosen, this,
          [this](int row) { emit chosen(list_->rows()->row(row).spot); });
  // Starts empty, so the label shows and the title counts zero.
  setProblems(nullptr, {});
}

void ProblemsPanel::setProblems(const contents::ContentsPtr& document,
                                const std::vector<tools::Problem>& problems) {
  const int current = list_->currentIndex().row();
  std::vector<SpotRow> rows;
  rows.reserve(problems.size());
  for (const tools::Problem& problem : problems)
    rows.push_back({problem.spot, QString::fromStdString(problem.description)});
  list_->rows()->setRows(document, std::move(rows));
  // The row is clamped to the new end. A current row of 7 with 5 problems moves to row 4. With no
  // current row, or an empty list, the index is -1, and setCurrentRow ignores it.
  list_->setCurrentRow(std::min(current, list_->rows()->rowCount() - 1));
  setTitle(QString("점검 (%1)").arg(problems.size()));
  none_->setVisible(problems.empty());
  list_->setVisible(!problems.empty());
}
