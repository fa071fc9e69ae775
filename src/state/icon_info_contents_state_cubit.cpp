#include "state/icon_info_contents_state_cubit.h"

#include "cubit/main_cubit.h"
#include "state/slot_screen_steps.h"

using namespace contents;

IconInfoContentsStateCubit::IconInfoContentsStateCubit(
    MainCubit& mainCubit, std::shared_ptr<const IconInfoContentsState> state)
    : StateCubit(mainCubit),
      state(std::move(state)),
      iconInfoContents(slotAt<IconInfoContents>(mainCubit, this->state->slotIndex)) {}

void IconInfoContentsStateCubit::updateIconInfoContents(IconInfoContents::Changes changes) {
  // From the current document: a callback may outlive the rebuild that its own commit caused.
  const auto slot = slotAt<IconInfoContents>(mainCubit, state->slotIndex);
  storeSlot<IconInfoContentsState>(*this, state->slotIndex, slot->copyWith(std::move(changes)));
}

void IconInfoContentsStateCubit::goPrev() {
  updateCubit(std::make_shared<RootState>(mainCubit.path(), mainCubit.contents()));
}

void IconInfoContentsStateCubit::goIconInfo(std::int64_t index) {
  updateCubit(std::make_shared<IconInfoState>(mainCubit.path(), state->slotIndex, index));
}
