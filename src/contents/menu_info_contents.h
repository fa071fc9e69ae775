#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contents/slot_contents.h"

namespace contents {

struct MenuInfo {
  std::string name;
  std::string tts;
  std::vector<std::string> imageList;

  struct Changes {
    std::optional<std::string> name{}, tts{};
    std::optional<std::vector<std::string>> imageList{};
  };

  static std::shared_ptr<const MenuInfo> fromJson(const Json& value, const std::string& where);
  static std::shared_ptr<const MenuInfo> readFrom(JsonCursor& in);
  Json toJson() const;
  void writeTo(JsonWriter& out) const;
  std::shared_ptr<const MenuInfo> copyWith(Changes changes) const;
  bool sameJson(const MenuInfo& other) const;
};
using MenuInfoPtr = std::shared_ptr<const MenuInfo>;

class MenuInfoContents final : public SlotContents {
 public:
  static constexpr std::string_view kTypeName = "menu_info_contents";

  MenuInfoContents(std::string name, std::string icon, std::vector<MenuInfoPtr> menuInfoList)
      : SlotContents(std::move(name), std::move(icon)), menuInfoList(std::move(menuInfoList)) {}

  std::vector<MenuInfoPtr> menuInfoList;

  struct Changes {
    std::optional<std::string> name{}, icon{};
    std::optional<std::vector<MenuInfoPtr>> menuInfoList{};
  };

  static std::shared_ptr<const MenuInfoContents> fromJson(const Json& value,
                                                          const std::string& where);
  static std::shared_ptr<const MenuInfoContents> readFrom(JsonCursor& in);
  std::shared_ptr<const MenuInfoContents> copyWith(Changes changes) const;

  std::string_view getTypeName() const override { return kTypeName; }
  std::string_view getTypeDisplayName() const override { return "메뉴정보"; }
  Json toJson() const override;
  void writeTo(JsonWriter& out) const override;
  bool sameJson(const SlotContents& other) const override;
};
using MenuInfoContentsPtr = std::shared_ptr<const MenuInfoContents>;

}  // namespace contents
