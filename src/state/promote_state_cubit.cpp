#include "state/promote_state_cubit.h"

#include "cubit/main_cubit.h"

PromoteStateCubit::PromoteStateCubit(MainCubit& mainCubit, std::shared_ptr<const PromoteState> state)
    : StateCubit(mainCubit), state(std::move(state)) {}

void PromoteStateCubit::updatePromoteContents(contents::PromoteContents::Changes changes) {
  // The document of the moment, not the state's copy: an earlier edit may have replaced it.
  const auto current = mainCubit.contents();
  auto promoteContents = current->promoteContents->copyWith(std::move(changes));
  updateContents(current->copyWith({.promoteContents = promoteContents}));
  updateCubit(std::make_shared<PromoteState>(mainCubit.path(), std::move(promoteContents)));
}

void PromoteStateCubit::goPrev() {
  updateCubit(std::make_shared<RootState>(mainCubit.path(), mainCubit.contents()));
}
