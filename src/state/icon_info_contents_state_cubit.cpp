/*
 * Controls the icon info contents screen of one slot. The slot is found once at construction from
 * its index, and updates rewrite it with copyWith. goPrev returns to the root screen and
 * goIconInfo opens one entry. iconInfoList gives the list editor its items, a name dialog for
 * adding, and a way to store the edited list.
 */
#include "state/icon_info_contents_state_cubit.h"

using namespace contents;

namespace {
RecordPath<IconInfoContents> pathOf(const IconInfoContentsState& state) {
  return slotPath<IconInfoContents>(state.slotIndex);
}
}  // namespace

IconInfoContentsStateCubit::IconInfoContentsStateCubit(
    MainCubit& mainCubit, std::shared_ptr<const IconInfoContentsState> state)
    : StateCubit(mainCubit),
      state(std::move(state)),
      iconInfoContents(pathOf(*this->state).find(mainCubit.contents())) {}

StatePtr IconInfoContentsStateCubit::sameScreen() const { return state->refresh(mainCubit); }

void IconInfoContentsStateCubit::updateIconInfoContents(IconInfoContents::Changes changes) {
  update(pathOf(*state),
         [&](const IconInfoContents& slot) { return slot.copyWith(std::move(changes)); });
}

void IconInfoContentsStateCubit::goPrev() {
  updateCubit(std::make_shared<RootState>(mainCubit.path(), mainCubit.contents()));
}

void IconInfoContentsStateCubit::goIconInfo(std::int64_t index) {
  updateCubit(std::make_shared<IconInfoState>(mainCubit.path(), state->slotIndex, index));
}

ListEditing<IconInfoPtr> IconInfoContentsStateCubit::iconInfoList() {
  return namedRecords<IconInfo>(mainCubit.dialogs(), iconInfoContents->iconInfoList,
                                {.title = "아이콘정보 추가", .hint = "이름 입력"},
                                [this](std::vector<IconInfoPtr> list) {
                                  updateIconInfoContents({.iconInfoList = std::move(list)});
                                });
}
