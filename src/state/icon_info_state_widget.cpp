/*
 * Builds the icon info screen. Each rebuild makes a new controller for the state and gives the
 * frame a back action to the contents screen. It makes the fields from the shared description of
 * the entry's shown fields, and each commit goes to that controller.
 */
#include "state/icon_info_state_widget.h"

#include "state/icon_info_state_cubit.h"

using contents::IconInfo;

IconInfoStateWidget::IconInfoStateWidget(MainCubit& mainCubit, Dialogs& dialogs, QWidget* parent)
    : FormScreen(mainCubit, dialogs, parent) {}

void IconInfoStateWidget::rebuild(const StatePtr& state) {
  cubit_ = std::make_shared<IconInfoStateCubit>(
      mainCubit_, std::static_pointer_cast<const IconInfoState>(state));
  const auto cubit = cubit_;
  const IconInfo& iconInfo = *cubit->iconInfo;

  buildFrame("아이콘정보", "아이콘정보 컨텐츠", [cubit] { cubit->goPrev(); });
  const std::function update = [cubit](IconInfo::Changes c) {
    cubit->updateIconInfo(std::move(c));
  };
  buildFields(form::fields(iconInfo, update), cubit->state->path);
}
