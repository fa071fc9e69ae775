/*
 * Declares the icon info records: an IconInfoContents slot holds a list of IconInfo records, each
 * with a name, an image and a contents image. All of them are shared as pointers to const and
 * changed only by copying through Changes.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "contents/slot_contents.h"

namespace contents {

struct IconInfo : Record<IconInfo> {
  std::string name;
  std::string image;
  std::string contentsImage;

  // An empty optional keeps the current value in copyWith.
  struct Changes {
    std::optional<std::string> name, image, contentsImage;
  };
  // These keys must match the ones used by the readers and writers in the source file.
  static constexpr auto fields() {
    return std::tuple{
        field("name", &IconInfo::name, &Changes::name),
        field("image", &IconInfo::image, &Changes::image),
        field("contents_image", &IconInfo::contentsImage, &Changes::contentsImage),
    };
  }
};
using IconInfoPtr = std::shared_ptr<const IconInfo>;

class IconInfoContents final : public SlotKind<IconInfoContents> {
 public:
  static constexpr std::string_view kTypeName = "icon_info_contents";
  static constexpr std::string_view kDisplayName = "아이콘정보";
  // Its choice in the new contents dialog.
  static constexpr std::string_view kChoiceName = "아이콘";

  IconInfoContents() = default;
  IconInfoContents(std::string name, std::string icon, std::vector<IconInfoPtr> iconInfoList)
      : SlotKind(std::move(name), std::move(icon)), iconInfoList(std::move(iconInfoList)) {}

  std::vector<IconInfoPtr> iconInfoList;

  struct Changes {
    std::optional<std::string> name, icon;
    std::optional<std::vector<IconInfoPtr>> iconInfoList;
  };
  static constexpr auto fields() {
    return std::tuple{
        field("name", &IconInfoContents::name, &Changes::name),
        field("icon", &IconInfoContents::icon, &Changes::icon),
        field("icon_info_list", &IconInfoContents::iconInfoList, &Changes::iconInfoList),
    };
  }
};
using IconInfoContentsPtr = std::shared_ptr<const IconInfoContents>;
// Suppresses implicit instantiation here; one translation unit must hold the explicit
// instantiation, or linking fails.
extern template class SlotKind<IconInfoContents>;

}  // namespace contents
