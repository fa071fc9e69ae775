/*
 * Builds the menu info contents screen. The constructor adds the list once. Each rebuild makes a
 * new controller for the state, then fills the frame, the name and icon fields, and the list of
 * entries with their image counts, and sends each edit to that controller.
 */
#include "state/menu_info_contents_state_widget.h"

#include "state/list_params.h"
#include "state/menu_info_contents_state_cubit.h"
#include "state/slot_screen_parts.h"

using contents::MenuInfo;
using contents::MenuInfoPtr;

MenuInfoContentsStateWidget::MenuInfoContentsStateWidget(MainCubit& mainCubit, Dialogs& dialogs,
                                                         QWidget* parent)
    : FormScreen(mainCubit, dialogs, parent) {
  menuInfos_ = addList("menuInfoList");
}

void MenuInfoContentsStateWidget::rebuild(const StatePtr& state) {
  cubit_ = std::make_shared<MenuInfoContentsStateCubit>(
      mainCubit_, std::static_pointer_cast<const MenuInfoContentsState>(state));
  const auto cubit = cubit_;
  const auto& slot = *cubit->menuInfoContents;

  buildFrame("메뉴정보 컨텐츠", "홈", [cubit] { cubit->goPrev(); });
  buildFields(nameAndIconFields(slot,
                                [cubit](contents::MenuInfoContents::Changes changes) {
                                  cubit->updateMenuInfoContents(std::move(changes));
                                }),
              cubit->state->path);

  // Each row shows the quoted name and the number of images, and the list is 450 high. For
  // example, an entry named Lunch with 3 images reads 'Lunch'    이미지 갯수: 3.
  menuInfos_->build(listParams<MenuInfoPtr>(
      "메뉴정보 목록:", 450,
      [](int, const MenuInfoPtr& menuInfo) {
        return form::quoted(menuInfo->name) +
               "    이미지 갯수: " + std::to_string(menuInfo->imageList.size());
      },
      cubit, cubit->menuInfoList(), [cubit](int index) { cubit->goMenuInfo(index); }));
}
