#include "state/stand_by_state_cubit.h"

#include "cubit/main_cubit.h"

StandByStateCubit::StandByStateCubit(MainCubit& mainCubit, std::shared_ptr<const StandByState> state)
    : StateCubit(mainCubit), state(std::move(state)) {}

void StandByStateCubit::updateStandByContents(std::vector<std::string> movieList) {
  const auto current = mainCubit.contents();
  auto standByContents = current->standByContents->copyWith({.movieList = std::move(movieList)});
  updateContents(current->copyWith({.standByContents = standByContents}));
  updateCubit(std::make_shared<StandByState>(mainCubit.path(), std::move(standByContents)));
}

void StandByStateCubit::goPrev() {
  updateCubit(std::make_shared<RootState>(mainCubit.path(), mainCubit.contents()));
}
