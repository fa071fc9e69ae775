#pragma once

#include <vector>

#include "contents/contents.h"
#include "tools/problems.h"
#include "ui/side_panel.h"

class QLabel;
class SpotList;

// The problems list ("점검"): each problem with where it is; choosing one shows it.
class ProblemsPanel : public SidePanel {
  Q_OBJECT
 public:
  explicit ProblemsPanel(QWidget* parent = nullptr);

  // The problems found in `document`. The current row stays where it was, as far as the list
  // reaches.
  void setProblems(const contents::ContentsPtr& document,
                   const std::vector<tools::Problem>& problems);
  SpotList* list() const { return list_; }

 signals:
  void chosen(const tools::Spot& spot);

 private:
  SpotList* list_;
  QLabel* none_;
};
