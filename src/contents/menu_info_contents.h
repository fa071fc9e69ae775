/*
 * Declares the menu information entry, made of name, tts and an image list, and the slot kind that
 * holds a name, an icon and a list of such entries. Each fields() table lists the JSON keys in
 * file order and ties every member to its Changes argument.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "contents/slot_contents.h"

namespace contents {

struct MenuInfo : Record<MenuInfo> {
  std::string name;
  std::string tts;
  std::vector<std::string> imageList;

  // Each member left nullopt keeps the record's current value in copyWith.
  struct Changes {
    std::optional<std::string> name, tts;
    std::optional<std::vector<std::string>> imageList;
  };
  static constexpr auto fields() {
    return std::tuple{
        field("name", &MenuInfo::name, &Changes::name),
        field("tts", &MenuInfo::tts, &Changes::tts),
        field("image_list", &MenuInfo::imageList, &Changes::imageList),
    };
  }
};
using MenuInfoPtr = std::shared_ptr<const MenuInfo>;

class MenuInfoContents final : public SlotKind<MenuInfoContents> {
 public:
  static constexpr std::string_view kTypeName = "menu_info_contents";
  static constexpr std::string_view kDisplayName = "메뉴정보";
  // Its choice in the new contents dialog.
  static constexpr std::string_view kChoiceName = "메뉴정보";

  MenuInfoContents() = default;
  // Name and icon are kept by the SlotKind base.
  MenuInfoContents(std::string name, std::string icon, std::vector<MenuInfoPtr> menuInfoList)
      : SlotKind(std::move(name), std::move(icon)), menuInfoList(std::move(menuInfoList)) {}

  std::vector<MenuInfoPtr> menuInfoList;

  struct Changes {
    std::optional<std::string> name, icon;
    std::optional<std::vector<MenuInfoPtr>> menuInfoList;
  };
  static constexpr auto fields() {
    return std::tuple{
        field("name", &MenuInfoContents::name, &Changes::name),
        field("icon", &MenuInfoContents::icon, &Changes::icon),
        field("menu_info_list", &MenuInfoContents::menuInfoList, &Changes::menuInfoList),
    };
  }
};
using MenuInfoContentsPtr = std::shared_ptr<const MenuInfoContents>;
// Instantiated in another translation unit, so files that include this one do not compile it
// again.
extern template class SlotKind<MenuInfoContents>;

}  // namespace contents
