/*
 * Controls the screen of one icon info entry. The entry is found once by slot and entry index,
 * edits are written back with copyWith through that path, and goPrev returns to the slot's
 * contents screen.
 */
#include "state/icon_info_state_cubit.h"

using namespace contents;

namespace {
// Item iconInfoIndex of iconInfoList, in the icon info contents of slot slotIndex.
RecordPath<IconInfo> pathOf(const IconInfoState& state) {
  return slotPath<IconInfoContents>(state.slotIndex)
      .item(&IconInfoContents::iconInfoList, state.iconInfoIndex);
}
}  // namespace

IconInfoStateCubit::IconInfoStateCubit(MainCubit& mainCubit,
                                       std::shared_ptr<const IconInfoState> state)
    : StateCubit(mainCubit),
      state(std::move(state)),
      iconInfo(pathOf(*this->state).find(mainCubit.contents())) {}

StatePtr IconInfoStateCubit::sameScreen() const { return state->refresh(mainCubit); }

void IconInfoStateCubit::updateIconInfo(IconInfo::Changes changes) {
  update(pathOf(*state),
         [&](const IconInfo& record) { return record.copyWith(std::move(changes)); });
}

void IconInfoStateCubit::goPrev() {
  updateCubit(std::make_shared<IconInfoContentsState>(mainCubit.path(), state->slotIndex));
}
