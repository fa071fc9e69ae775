/*
 * Shows the standby screen, which has no fields, only the movie list; that list is made once and
 * refilled from a new controller on each rebuild.
 */
#include "state/stand_by_state_widget.h"

#include "state/promote_state_widget.h"
#include "state/stand_by_state_cubit.h"
#include "ui/yovo_list_widget.h"

StandByStateWidget::StandByStateWidget(MainCubit& mainCubit, Dialogs& dialogs, QWidget* parent)
    : FormScreen(mainCubit, dialogs, parent) {
  movieList_ = addList("movieList");
}

void StandByStateWidget::rebuild(const StatePtr& state) {
  cubit_ = std::make_shared<StandByStateCubit>(mainCubit_,
                                               std::static_pointer_cast<const StandByState>(state));
  // The back action holds this copy, so it calls its own controller even after a rebuild replaces
  // cubit_.
  const auto cubit = cubit_;

  buildFrame("대기 컨텐츠", "홈", [cubit] { cubit->goPrev(); });
  movieList_->build(
      textListParams("영상 목록:", 350, cubit, cubit->movieList(), cubit->state->path));
}
