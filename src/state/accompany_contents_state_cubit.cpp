#include "state/accompany_contents_state_cubit.h"

#include "cubit/main_cubit.h"
#include "cubit/slot_edit.h"

using namespace contents;

AccompanyContentsStateCubit::AccompanyContentsStateCubit(
    MainCubit& mainCubit, std::shared_ptr<const AccompanyContentsState> state)
    : StateCubit(mainCubit),
      state(std::move(state)),
      accompanyContents(slotAt<AccompanyContents>(mainCubit, this->state->slotIndex)) {}

void AccompanyContentsStateCubit::updateAccompanyContents(AccompanyContents::Changes changes) {
  const auto slotIndex = state->slotIndex;
  const auto changed =
      slotAt<AccompanyContents>(mainCubit, slotIndex)->copyWith(std::move(changes));
  updateContents(withSlot(mainCubit, slotIndex, changed));
  updateCubit(std::make_shared<AccompanyContentsState>(mainCubit.path(), slotIndex));
}

void AccompanyContentsStateCubit::goPlace(std::int64_t index) {
  updateCubit(std::make_shared<PlaceState>(mainCubit.path(), state->slotIndex, index));
}

void AccompanyContentsStateCubit::goPrev() {
  updateCubit(std::make_shared<RootState>(mainCubit.path(), mainCubit.contents()));
}
