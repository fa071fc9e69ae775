/*
 * Controls the screen of one place in an accompany contents slot. The place is found once by slot
 * and place index. Text edits and the typed stay time are written back with copyWith through that
 * path. switchDest turns the destination page on or off, and goDest opens that page.
 */
#include "state/place_state_cubit.h"

#include "cubit/stay_time.h"

using namespace contents;

namespace {
RecordPath<Place> pathOf(const PlaceState& state) {
  return slotPath<AccompanyContents>(state.slotIndex)
      .item(&AccompanyContents::placeList, state.placeIndex);
}
}  // namespace

PlaceStateCubit::PlaceStateCubit(MainCubit& mainCubit, std::shared_ptr<const PlaceState> state)
    : StateCubit(mainCubit),
      state(std::move(state)),
      place(pathOf(*this->state).find(mainCubit.contents())) {}

StatePtr PlaceStateCubit::sameScreen() const { return state->refresh(mainCubit); }

void PlaceStateCubit::updatePlace(Place::Changes changes) {
  update(pathOf(*state), [&](const Place& record) { return record.copyWith(std::move(changes)); });
}

void PlaceStateCubit::updateStaySec(const std::string& text) {
  // The typed text is read against the place's stay time as it is now, so the value kept for bad
  // input is the current one.
  update(pathOf(*state), [&](const Place& record) {
    return record.copyWith({.staySec = typedStaySec(text, record.staySec)});
  });
}

void PlaceStateCubit::goPrev() {
  updateCubit(std::make_shared<AccompanyContentsState>(mainCubit.path(), state->slotIndex));
}

void PlaceStateCubit::goDest() {
  updateCubit(std::make_shared<DestState>(mainCubit.path(), state->slotIndex, state->placeIndex));
}

bool PlaceStateCubit::switchDest(bool on) {
  // Turning off stores isDest without a dest, which clears the page. No question is asked, so this
  // case always returns true.
  if (!on) {
    updatePlace({.isDest = true});
    return true;
  }
  const auto title = mainCubit.dialogs().inputText({.title = "페이지 사용", .hint = "제목 입력"});
  if (!title) return false;
  // The new page starts with only the typed title.
  updatePlace({.dest = std::make_shared<const Dest>(Dest{.title = *title}), .isDest = true});
  return true;
}
