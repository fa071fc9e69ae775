#include "state/menu_info_contents_state_widget.h"

#include "state/list_params.h"
#include "state/menu_info_contents_state_cubit.h"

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
  buildFields(
      {{.objectName = "nameField",
        .label = "이름:",
        .value = slot.name,
        .onCommit =
            [cubit](const std::string& text) { cubit->updateMenuInfoContents({.name = text}); }},
       {.objectName = "iconField",
        .label = "아이콘:",
        .value = slot.icon,
        .onCommit =
            [cubit](const std::string& text) { cubit->updateMenuInfoContents({.icon = text}); },
        .fileExtensionList = &imageExt}},
      cubit->state->path);

  menuInfos_->build(recordListParams<MenuInfoPtr>(
      "메뉴정보 목록:", slot.menuInfoList, 450,
      [](int, const MenuInfoPtr& menuInfo) {
        return form::quoted(menuInfo->name) +
               "    이미지 갯수: " + std::to_string(menuInfo->imageList.size());
      },
      [cubit](int index) { cubit->goMenuInfo(index); }, dialogs_,
      {.title = "메뉴정보 추가",
       .hint = "이름 입력",
       .text = "",
       .path = std::nullopt,
       .fileExtensionList = {}},
      [](const std::string& name) {
        return std::make_shared<const MenuInfo>(MenuInfo{.name = name, .tts = "", .imageList = {}});
      },
      [cubit](std::vector<MenuInfoPtr> list) {
        cubit->updateMenuInfoContents({.menuInfoList = std::move(list)});
      }));
}
