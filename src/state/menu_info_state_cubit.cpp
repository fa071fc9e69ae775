#include "state/menu_info_state_cubit.h"

#include "cubit/main_cubit.h"
#include "cubit/slot_edit.h"

using namespace contents;

MenuInfoStateCubit::MenuInfoStateCubit(MainCubit& mainCubit,
                                       std::shared_ptr<const MenuInfoState> state)
    : StateCubit(mainCubit),
      state(std::move(state)),
      menuInfo(slotAt<MenuInfoContents>(mainCubit, this->state->slotIndex)
                   ->menuInfoList[this->state->menuInfoIndex]) {}

void MenuInfoStateCubit::updateMenuInfo(MenuInfo::Changes changes) {
  const auto slot = slotAt<MenuInfoContents>(mainCubit, state->slotIndex);
  const int index = static_cast<int>(state->menuInfoIndex);
  auto list = list_edits::replaced(slot->menuInfoList, index,
                                   slot->menuInfoList[index]->copyWith(std::move(changes)));
  updateContents(
      withSlot(mainCubit, state->slotIndex, slot->copyWith({.menuInfoList = std::move(list)})));
  updateCubit(std::make_shared<MenuInfoState>(state->slotIndex, state->menuInfoIndex));
}

void MenuInfoStateCubit::goPrev() {
  updateCubit(std::make_shared<MenuInfoContentsState>(mainCubit.path(), state->slotIndex));
}
