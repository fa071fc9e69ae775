/*
 * Side panel that runs TextSearch over the document of MainCubit and fills a SpotList with the
 * matches. Typing, Enter, opening the panel and document changes all end in searchAgain, which
 * starts a new search. While a search runs, the old rows stay until the first batch arrives;
 * replacing_ marks that the next batch replaces them instead of adding to them. keepRow_ carries
 * the current row across a search after an edit, and chosen reports the match picked by click,
 * Enter or F3.
 */
#include "ui/find_panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "cubit/main_cubit.h"
#include "ui/spot_list.h"

FindPanel::FindPanel(MainCubit& mainCubit, QWidget* parent)
    : SidePanel("findPanel", parent), mainCubit_(mainCubit) {
  setTitle("찾기");
  field_ = new QLineEdit(this);
  field_->setObjectName("findField");
  field_->setPlaceholderText("찾을 내용");
  field_->setAccessibleName("찾을 내용");
  field_->setClearButtonEnabled(true);
  for (auto* clear : field_->findChildren<QToolButton*>())
    clear->setAccessibleName("찾을 내용 지우기");
  count_ = new QLabel(this);
  count_->setObjectName("findCount");
  list_ = new SpotList(this);
  list_->setObjectName("findResults");
  list_->setAccessibleName("찾은 곳");
  // The match stands near the start of its line.
  list_->setTextElideMode(Qt::ElideRight);
  body()->addWidget(field_);
  body()->addWidget(count_);
  body()->addWidget(list_, 1);

  // A short pause in the typing starts the search: each key would mostly start one for nothing.
  typing_ = new QTimer(this);
  typing_->setSingleShot(true);
  // Each key restarts the timer, so a search starts 150 ms after the last key.
  typing_->setInterval(150);
  connect(field_, &QLineEdit::textChanged, typing_, qOverload<>(&QTimer::start));
  connect(typing_, &QTimer::timeout, this, [this] {
    // A new query has new matches, so no old row is taken up again.
    keepRow_ = -1;
    searchAgain();
  });
  // Enter in the field goes to the first match.
  connect(field_, &QLineEdit::returnPressed, this, [this] {
    // Enter during the pause starts the search at once. The list is replaced only when the new
    // matches arrive, so the row chosen below is the first of the list on screen.
    if (typing_->isActive()) {
      typing_->stop();
      keepRow_ = -1;
      searchAgain();
    }
    if (list_->rows()->rowCount() > 0) {
      list_->setCurrentRow(0);
      emit chosen(
          {list_->rows()->row(0).spot, list_->rows()->row(0).start, list_->rows()->row(0).length});
    }
  });
  connect(list_, &SpotList::chosen, this, [this](int index) {
    const SpotRow& row = list_->rows()->row(index);
    emit chosen({row.spot, row.start, row.length});
  });
  connect(&search_, &TextSearch::found, this, [this](const std::vector<tools::Match>& matches) {
    std::vector<SpotRow> rows;
    rows.reserve(matches.size());
    for (const tools::Match& match : matches)
      rows.push_back({match.spot, QString(), match.start, match.length});
    // The first batch after searchAgain replaces the list, and each later batch is appended to it.
    if (std::exchange(replacing_, false)) {
      list_->rows()->setRows(search_.document(), std::move(rows));
    } else {
      list_->rows()->appendRows(std::move(rows));
    }
    // The row is restored once enough rows have come: keepRow_ 5 waits until a batch brings the
    // count above 5, and stays pending until then.
    if (keepRow_ >= 0 && keepRow_ < list_->rows()->rowCount()) {
      list_->setCurrentRow(std::exchange(keepRow_, -1));
    }
    count_->setText(QString("찾는 중… %1개").arg(list_->rows()->rowCount()));
  });
  connect(&search_, &TextSearch::finished, this, [this](int total) {
    // replacing_ still being set means that no batch came since the search began, so the old rows
    // are cleared here.
    if (std::exchange(replacing_, false)) list_->rows()->setRows(search_.document(), {});
    showCount(total);
  });
  // Edits change what there is to find.
  connect(&mainCubit_, &MainCubit::documentChanged, this, [this] {
    // A hidden panel does not search; open() catches up when the document differs.
    if (isVisible() && mainCubit_.contents() != search_.document()) {
      // Keeps the current row, so that after an edit the selection stays near where it was.
      keepRow_ = list_->currentIndex().row();
      searchAgain();
    }
  });
}

void FindPanel::open() {
  show();
  if (mainCubit_.contents() != search_.document()) searchAgain();
  field_->setFocus(Qt::ShortcutFocusReason);
  field_->selectAll();
}

bool FindPanel::step(int step) {
  const int count = list_->rows()->rowCount();
  if (count == 0) return false;
  const int current = list_->currentIndex().row();
  // Wraps round both ends: with 5 rows, current 0 and step -1, ((0 - 1) % 5 + 5) % 5 = 4. With no
  // current row, a forward step takes the first row and a backward one the last.
  const int next =
      current < 0 ? (step > 0 ? 0 : count - 1) : ((current + step) % count + count) % count;
  list_->setCurrentRow(next);
  const SpotRow& row = list_->rows()->row(next);
  emit chosen({row.spot, row.start, row.length});
  return true;
}

void FindPanel::searchAgain() {
  const QString query = field_->text();
  // An empty query ends any search and leaves an empty list for the current document.
  if (query.isEmpty()) {
    search_.stop();
    list_->rows()->setRows(mainCubit_.contents(), {});
    count_->clear();
    return;
  }
  // The matches before stay until the first new ones come: F3 right after an edit still has
  // its list.
  replacing_ = true;
  count_->setText("찾는 중…");
  search_.start(mainCubit_.contents(), query);
}

void FindPanel::showCount(int total) {
  const int shown = list_->rows()->rowCount();
  if (total == 0) {
    count_->setText("찾은 곳이 없습니다");
  } else if (total > shown) {
    // Shown is below total only when more than kKept matched: 120000 found shows "120000곳 (앞의
    // 100000곳만 보입니다)".
    count_->setText(QString("%1곳 (앞의 %2곳만 보입니다)").arg(total).arg(shown));
  } else {
    count_->setText(QString("%1곳").arg(total));
  }
}
