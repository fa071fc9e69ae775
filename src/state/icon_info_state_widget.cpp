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
  buildFields(
      {{.objectName = "nameField",
        .label = "이름:",
        .value = iconInfo.name,
        .onCommit = [cubit](const std::string& text) { cubit->updateIconInfo({.name = text}); }},
       {.objectName = "imageField",
        .label = "이미지:",
        .value = iconInfo.image,
        .onCommit = [cubit](const std::string& text) { cubit->updateIconInfo({.image = text}); },
        .fileExtensionList = &imageExt},
       {.objectName = "contentsImageField",
        .label = "컨텐츠 이미지:",
        .value = iconInfo.contentsImage,
        .onCommit =
            [cubit](const std::string& text) { cubit->updateIconInfo({.contentsImage = text}); },
        .fileExtensionList = &mediaExt}},
      cubit->state->path);
}
