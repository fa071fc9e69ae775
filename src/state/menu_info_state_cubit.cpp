/*
 * Controls the screen of one menu info entry. The entry is found once by slot and entry index, and
 * its text edits and image list changes are written back with copyWith through that path. goPrev
 * returns to the slot's contents screen.
 */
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

// Images are edited as file names. The dialog picks files under the document's path with the media
// extensions. Each add, edit, move or delete stores the whole new imageList.
ListEditing<std::string> MenuInfoStateCubit::imageList() {
  return texts(
      mainCubit.dialogs(), menuInfo->imageList,
      {.editTitle = "이미지 수정",
       .addTitle = "이미지 새로 추가",
       .hint = "미디어 파일명 입력",
       .path = mainCubit.path(),
       .extensions = mediaExt},
      [this](std::vector<std::string> list) { updateMenuInfo({.imageList = std::move(list)}); });
}
