/*
 * Controls the standby part: the movie list editor stores each new list through
 * updateStandByContents, and going back publishes the home screen.
 */
#include "state/stand_by_state_cubit.h"

using namespace contents;

StandByStateCubit::StandByStateCubit(MainCubit& mainCubit,
                                     std::shared_ptr<const StandByState> state)
    : StateCubit(mainCubit), state(std::move(state)) {}

StatePtr StandByStateCubit::sameScreen() const {
  // Built from the current document, so a republished screen shows the last stored list.
  return std::make_shared<StandByState>(mainCubit.path(), mainCubit.contents()->standByContents);
}

void StandByStateCubit::updateStandByContents(std::vector<std::string> movieList) {
  // Only movieList is changed, so any other standby values are kept.
  update(documentPath().member(&Contents::standByContents),
         [&](const StandByContents& s) { return s.copyWith({.movieList = std::move(movieList)}); });
}

void StandByStateCubit::goPrev() {
  updateCubit(std::make_shared<RootState>(mainCubit.path(), mainCubit.contents()));
}

ListEditing<std::string> StandByStateCubit::movieList() {
  return texts(mainCubit.dialogs(), mainCubit.contents()->standByContents->movieList,
               movieListDialogs(state->path),
               [this](std::vector<std::string> list) { updateStandByContents(std::move(list)); });
}
