#include "state/place_state_cubit.h"

#include "cubit/list_edits.h"
#include "cubit/main_cubit.h"
#include "cubit/slot_edit.h"

using namespace contents;

PlaceStateCubit::PlaceStateCubit(MainCubit& mainCubit, std::shared_ptr<const PlaceState> state)
    : StateCubit(mainCubit),
      state(std::move(state)),
      place(slotAt<AccompanyContents>(mainCubit, this->state->slotIndex)
                ->placeList[this->state->placeIndex]) {}

ContentsPtr PlaceStateCubit::withPlace(const MainCubit& mainCubit, std::int64_t slotIndex,
                                       std::int64_t placeIndex, PlacePtr place) {
  const auto accompany = slotAt<AccompanyContents>(mainCubit, slotIndex);
  const auto changed = accompany->copyWith(
      {.placeList = list_edits::replaced(accompany->placeList, static_cast<int>(placeIndex),
                                         std::move(place))});
  return withSlot(mainCubit, slotIndex, changed);
}

void PlaceStateCubit::updatePlace(Place::Changes changes) {
  updateContents(withPlace(mainCubit, state->slotIndex, state->placeIndex,
                           place->copyWith(std::move(changes))));
  updateCubit(std::make_shared<PlaceState>(mainCubit.path(), state->slotIndex, state->placeIndex));
}

void PlaceStateCubit::goDest() {
  updateCubit(std::make_shared<DestState>(mainCubit.path(), state->slotIndex, state->placeIndex));
}

void PlaceStateCubit::goPrev() {
  updateCubit(std::make_shared<AccompanyContentsState>(mainCubit.path(), state->slotIndex));
}
