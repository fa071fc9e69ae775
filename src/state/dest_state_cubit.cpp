/*
 * Controller of one place's destination page, reached through the slot, the place index and the
 * place's dest member; going back returns to that place's screen.
 */
#include "state/dest_state_cubit.h"

using namespace contents;

namespace {
RecordPath<Dest> pathOf(const DestState& state) {
  return slotPath<AccompanyContents>(state.slotIndex)
      .item(&AccompanyContents::placeList, state.placeIndex)
      .member(&Place::dest);
}
}  // namespace

DestStateCubit::DestStateCubit(MainCubit& mainCubit, std::shared_ptr<const DestState> state)
    : StateCubit(mainCubit),
      state(std::move(state)),
      dest(pathOf(*this->state).find(mainCubit.contents())) {}

StatePtr DestStateCubit::sameScreen() const { return state->refresh(mainCubit); }

void DestStateCubit::updateDest(Dest::Changes changes) {
  // copyWith builds the new Dest from the current one, and update writes it back at the same path.
  update(pathOf(*state), [&](const Dest& record) { return record.copyWith(std::move(changes)); });
}

void DestStateCubit::goPrev() {
  updateCubit(std::make_shared<PlaceState>(mainCubit.path(), state->slotIndex, state->placeIndex));
}
