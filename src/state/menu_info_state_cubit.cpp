#include "state/menu_info_state_cubit.h"

using namespace contents;

namespace {
RecordPath<MenuInfo> pathOf(const MenuInfoState& state) {
  return slotPath<MenuInfoContents>(state.slotIndex)
      .item(&MenuInfoContents::menuInfoList, state.menuInfoIndex);
}
}  // namespace

MenuInfoStateCubit::MenuInfoStateCubit(MainCubit& mainCubit,
                                       std::shared_ptr<const MenuInfoState> state)
    : StateCubit(mainCubit),
      state(std::move(state)),
      menuInfo(pathOf(*this->state).find(mainCubit.contents())) {}

StatePtr MenuInfoStateCubit::sameScreen() const { return state->refresh(mainCubit); }

void MenuInfoStateCubit::updateMenuInfo(MenuInfo::Changes changes) {
  update(pathOf(*state),
         [&](const MenuInfo& record) { return record.copyWith(std::move(changes)); });
}

void MenuInfoStateCubit::goPrev() {
  updateCubit(std::make_shared<MenuInfoContentsState>(mainCubit.path(), state->slotIndex));
}
