#pragma once

#include "tools/text_search.h"
#include "ui/side_panel.h"

class MainCubit;
class QLabel;
class QLineEdit;
class QTimer;
class SpotList;

// Find ("찾기"): a search field over every text of the document and the matches as a list, each
// with where it is. The matches follow the typing and every change of the document.
class FindPanel : public SidePanel {
  Q_OBJECT
 public:
  FindPanel(MainCubit& mainCubit, QWidget* parent = nullptr);

  // Shows the panel with the keyboard in the search field, its text selected.
  void open();
  // Chooses the match `step` places from the current one (F3: 1, Shift+F3: -1), round the end
  // of the list. False when there is none.
  bool step(int step);
  SpotList* list() const { return list_; }
  TextSearch& search() { return search_; }

 signals:
  void chosen(const tools::Match& match);

 private:
  // Searches the document of the moment, when there is something to look for.
  void searchAgain();
  void showCount(int total);

  MainCubit& mainCubit_;
  TextSearch search_;
  QLineEdit* field_;
  QLabel* count_;
  SpotList* list_;
  QTimer* typing_;
  int keepRow_ = -1;        // the current row to take up again when the matches come anew
  bool replacing_ = false;  // the next matches replace the list
};
