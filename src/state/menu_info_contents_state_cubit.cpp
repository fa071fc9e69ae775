#include "state/menu_info_contents_state_cubit.h"

#include "cubit/main_cubit.h"
#include "cubit/slot_edit.h"

using namespace contents;

MenuInfoContentsStateCubit::MenuInfoContentsStateCubit(
    MainCubit& mainCubit, std::shared_ptr<const MenuInfoContentsState> state)
    : StateCubit(mainCubit),
      state(std::move(state)),
      menuInfoContents(slotAt<MenuInfoContents>(mainCubit, this->state->slotIndex)) {}

void MenuInfoContentsStateCubit::updateMenuInfoContents(MenuInfoContents::Changes changes) {
  updateContents(
      withSlot(mainCubit, state->slotIndex, menuInfoContents->copyWith(std::move(changes))));
  updateCubit(std::make_shared<MenuInfoContentsState>(mainCubit.path(), state->slotIndex));
}

void MenuInfoContentsStateCubit::goPrev() {
  updateCubit(std::make_shared<RootState>(mainCubit.path(), mainCubit.contents()));
}

void MenuInfoContentsStateCubit::goMenuInfo(std::int64_t index) {
  updateCubit(std::make_shared<MenuInfoState>(state->slotIndex, index));
}
