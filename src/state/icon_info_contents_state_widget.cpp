/*
 * Builds the icon info contents screen. The constructor adds the list once. Each rebuild makes a
 * new controller for the state, then fills the frame, the name and icon fields, and the entry
 * list, and sends every edit to that controller.
 */
#include "state/icon_info_contents_state_widget.h"

#include "state/icon_info_contents_state_cubit.h"
#include "state/slot_screen_parts.h"

using namespace contents;

IconInfoContentsStateWidget::IconInfoContentsStateWidget(MainCubit& mainCubit, Dialogs& dialogs,
                                                         QWidget* parent)
    : FormScreen(mainCubit, dialogs, parent) {
  iconInfos_ = addList("iconInfoList");
}

void IconInfoContentsStateWidget::rebuild(const StatePtr& state) {
  cubit_ = std::make_shared<IconInfoContentsStateCubit>(
      mainCubit_, std::static_pointer_cast<const IconInfoContentsState>(state));
  const auto cubit = cubit_;
  const auto update = [cubit](IconInfoContents::Changes changes) {
    cubit->updateIconInfoContents(std::move(changes));
  };

  buildFrame("아이콘정보 컨텐츠", "홈", [cubit] { cubit->goPrev(); });
  buildFields(nameAndIconFields(*cubit->iconInfoContents, update), cubit->state->path);
  // The row index of a click opens that entry's screen, and the controller's list editing handles
  // adding, moving and deleting.
  iconInfos_->build(
      namedItemListParams<IconInfo>("아이콘정보 목록:", cubit, cubit->iconInfoList(),
                                    [cubit](int index) { cubit->goIconInfo(index); }));
}
