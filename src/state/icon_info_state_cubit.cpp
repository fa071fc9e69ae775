#include "state/icon_info_state_cubit.h"

#include "cubit/main_cubit.h"
#include "state/slot_screen_steps.h"

using namespace contents;

IconInfoStateCubit::IconInfoStateCubit(MainCubit& mainCubit,
                                       std::shared_ptr<const IconInfoState> state)
    : StateCubit(mainCubit),
      state(std::move(state)),
      iconInfo(slotAt<IconInfoContents>(mainCubit, this->state->slotIndex)
                   ->iconInfoList[this->state->iconInfoIndex]) {}

void IconInfoStateCubit::updateIconInfo(IconInfo::Changes changes) {
  const auto slot = slotAt<IconInfoContents>(mainCubit, state->slotIndex);
  const auto index = static_cast<int>(state->iconInfoIndex);
  auto entries = list_edits::replaced(slot->iconInfoList, index,
                                      slot->iconInfoList[index]->copyWith(std::move(changes)));
  storeSlot<IconInfoState>(*this, state->slotIndex,
                           slot->copyWith({.iconInfoList = std::move(entries)}), state->iconInfoIndex);
}

void IconInfoStateCubit::goPrev() {
  updateCubit(std::make_shared<IconInfoContentsState>(mainCubit.path(), state->slotIndex));
}
