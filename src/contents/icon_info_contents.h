#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contents/slot_contents.h"

namespace contents {

struct IconInfo {
  std::string name;
  std::string image;
  std::string contentsImage;

  struct Changes {
    std::optional<std::string> name{}, image{}, contentsImage{};
  };

  static std::shared_ptr<const IconInfo> fromJson(const Json& value, const std::string& where);
  static std::shared_ptr<const IconInfo> readFrom(JsonCursor& in);
  Json toJson() const;
  void writeTo(JsonWriter& out) const;
  std::shared_ptr<const IconInfo> copyWith(Changes changes) const;
  bool sameJson(const IconInfo& other) const;
};
using IconInfoPtr = std::shared_ptr<const IconInfo>;

class IconInfoContents final : public SlotContents {
 public:
  static constexpr std::string_view kTypeName = "icon_info_contents";

  IconInfoContents(std::string name, std::string icon, std::vector<IconInfoPtr> iconInfoList)
      : SlotContents(std::move(name), std::move(icon)), iconInfoList(std::move(iconInfoList)) {}

  std::vector<IconInfoPtr> iconInfoList;

  struct Changes {
    std::optional<std::string> name{}, icon{};
    std::optional<std::vector<IconInfoPtr>> iconInfoList{};
  };

  static std::shared_ptr<const IconInfoContents> fromJson(const Json& value,
                                                          const std::string& where);
  static std::shared_ptr<const IconInfoContents> readFrom(JsonCursor& in);
  std::shared_ptr<const IconInfoContents> copyWith(Changes changes) const;

  std::string_view getTypeName() const override { return kTypeName; }
  std::string_view getTypeDisplayName() const override { return "아이콘정보"; }
  Json toJson() const override;
  void writeTo(JsonWriter& out) const override;
  bool sameJson(const SlotContents& other) const override;
};
using IconInfoContentsPtr = std::shared_ptr<const IconInfoContents>;

}  // namespace contents
