/*
 * Controller for one accompany slot. The slot's record is found once at construction from the
 * state's slot index, edits go through update on the same path, and navigation replaces the
 * current state with the root state or a place state.
 */
#include "state/accompany_contents_state_cubit.h"

using namespace contents;

namespace {
RecordPath<AccompanyContents> pathOf(const AccompanyContentsState& state) {
  return slotPath<AccompanyContents>(state.slotIndex);
}
}  // namespace

// accompanyContents is initialized from this->state because the parameter has already been moved
// from; this works only because state is declared before accompanyContents.
AccompanyContentsStateCubit::AccompanyContentsStateCubit(
    MainCubit& mainCubit, std::shared_ptr<const AccompanyContentsState> state)
    : StateCubit(mainCubit),
      state(std::move(state)),
      accompanyContents(pathOf(*this->state).find(mainCubit.contents())) {}

StatePtr AccompanyContentsStateCubit::sameScreen() const { return state->refresh(mainCubit); }

void AccompanyContentsStateCubit::updateAccompanyContents(AccompanyContents::Changes changes) {
  update(pathOf(*state),
         [&](const AccompanyContents& slot) { return slot.copyWith(std::move(changes)); });
}

void AccompanyContentsStateCubit::goPrev() {
  updateCubit(std::make_shared<RootState>(mainCubit.path(), mainCubit.contents()));
}

void AccompanyContentsStateCubit::goPlace(std::int64_t index) {
  updateCubit(std::make_shared<PlaceState>(mainCubit.path(), state->slotIndex, index));
}

ListEditing<PlacePtr> AccompanyContentsStateCubit::placeList() {
  // The callback captures this, so the returned ListEditing is usable only while this cubit lives.
  return namedRecords<Place>(mainCubit.dialogs(), accompanyContents->placeList,
                             {.title = "동행서비스 위치 새로 추가", .hint = "이름 입력"},
                             [this](std::vector<PlacePtr> list) {
                               updateAccompanyContents({.placeList = std::move(list)});
                             });
}
