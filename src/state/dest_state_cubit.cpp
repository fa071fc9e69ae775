#include "state/dest_state_cubit.h"

#include "cubit/main_cubit.h"
#include "cubit/slot_edit.h"
#include "state/place_state_cubit.h"

using namespace contents;

DestStateCubit::DestStateCubit(MainCubit& mainCubit, std::shared_ptr<const DestState> state)
    : StateCubit(mainCubit),
      state(std::move(state)),
      dest(slotAt<AccompanyContents>(mainCubit, this->state->slotIndex)
               ->placeList[this->state->placeIndex]
               ->dest) {}

void DestStateCubit::updateDest(Dest::Changes changes) {
  const auto slotIndex = state->slotIndex;
  const auto placeIndex = state->placeIndex;
  const PlacePtr place = slotAt<AccompanyContents>(mainCubit, slotIndex)->placeList[placeIndex];
  const auto changed =
      place->copyWith({.dest = dest->copyWith(std::move(changes)), .isDest = true});
  updateContents(PlaceStateCubit::withPlace(mainCubit, slotIndex, placeIndex, changed));
  updateCubit(std::make_shared<DestState>(mainCubit.path(), slotIndex, placeIndex));
}

void DestStateCubit::goPrev() {
  updateCubit(std::make_shared<PlaceState>(mainCubit.path(), state->slotIndex, state->placeIndex));
}
