/*
 * Builds the menu info screen. The constructor adds the image list once. Each rebuild makes a new
 * controller for the state, then fills the frame, the text fields and the image list, with the
 * document's path given for file picking.
 */
#include "state/menu_info_state_widget.h"

#include "cubit/main_cubit.h"
#include "state/list_params.h"
#include "state/menu_info_state_cubit.h"

using contents::MenuInfo;

MenuInfoStateWidget::MenuInfoStateWidget(MainCubit& mainCubit, Dialogs& dialogs, QWidget* parent)
    : FormScreen(mainCubit, dialogs, parent) {
  images_ = addList("imageList");
}

void MenuInfoStateWidget::rebuild(const StatePtr& state) {
  cubit_ = std::make_shared<MenuInfoStateCubit>(
      mainCubit_, std::static_pointer_cast<const MenuInfoState>(state));
  const auto cubit = cubit_;
  const auto& menuInfo = *cubit->menuInfo;

  buildFrame("메뉴정보", "메뉴정보 컨텐츠", [cubit] { cubit->goPrev(); });
  // The state carries no path; fields and dialogs take the document's.
  const std::function update = [cubit](MenuInfo::Changes c) {
    cubit->updateMenuInfo(std::move(c));
  };
  buildFields(form::fields(menuInfo, update), mainCubit_.path());

  // The image list also takes the document's path for its dialogs and media.
  images_->build(textListParams("이미지 목록:", 450, cubit, cubit->imageList(), mainCubit_.path()));
}
