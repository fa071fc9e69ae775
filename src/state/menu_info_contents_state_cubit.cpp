/*
 * Controls the menu info contents screen of one slot. The slot is found once at construction, and
 * updates rewrite it with copyWith. goPrev returns to the root screen and goMenuInfo opens one
 * entry. menuInfoList gives the list editor a name dialog for adding and stores each edited list
 * whole.
 */
#include "state/menu_info_contents_state_cubit.h"

using namespace contents;

namespace {
RecordPath<MenuInfoContents> pathOf(const MenuInfoContentsState& state) {
  return slotPath<MenuInfoContents>(state.slotIndex);
}
}  // namespace

MenuInfoContentsStateCubit::MenuInfoContentsStateCubit(
    MainCubit& mainCubit, std::shared_ptr<const MenuInfoContentsState> state)
    : StateCubit(mainCubit),
      state(std::move(state)),
      menuInfoContents(pathOf(*this->state).find(mainCubit.contents())) {}

StatePtr MenuInfoContentsStateCubit::sameScreen() const { return state->refresh(mainCubit); }

void MenuInfoContentsStateCubit::updateMenuInfoContents(MenuInfoContents::Changes changes) {
  update(pathOf(*state),
         [&](const MenuInfoContents& slot) { return slot.copyWith(std::move(changes)); });
}

void MenuInfoContentsStateCubit::goPrev() {
  updateCubit(std::make_shared<RootState>(mainCubit.path(), mainCubit.contents()));
}

void MenuInfoContentsStateCubit::goMenuInfo(std::int64_t index) {
  // This state is made from the slot and entry indexes alone, without the document's path. Its
  // screen therefore takes the path from the main controller.
  updateCubit(std::make_shared<MenuInfoState>(state->slotIndex, index));
}

ListEditing<MenuInfoPtr> MenuInfoContentsStateCubit::menuInfoList() {
  return namedRecords<MenuInfo>(mainCubit.dialogs(), menuInfoContents->menuInfoList,
                                {.title = "메뉴정보 추가", .hint = "이름 입력"},
                                [this](std::vector<MenuInfoPtr> list) {
                                  updateMenuInfoContents({.menuInfoList = std::move(list)});
                                });
}
