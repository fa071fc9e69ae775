#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contents/slot_contents.h"

namespace contents {

// An app that the device launches by its package name.
struct ExternalApp {
  std::string name;
  std::string image;
  std::string packageName;

  struct Changes {
    std::optional<std::string> name{}, image{}, packageName{};
  };

  static std::shared_ptr<const ExternalApp> fromJson(const Json& value, const std::string& where);
  static std::shared_ptr<const ExternalApp> readFrom(JsonCursor& in);
  Json toJson() const;
  void writeTo(JsonWriter& out) const;
  std::shared_ptr<const ExternalApp> copyWith(Changes changes) const;
  bool sameJson(const ExternalApp& other) const;
};
using ExternalAppPtr = std::shared_ptr<const ExternalApp>;

class ExternalAppContents final : public SlotContents {
 public:
  static constexpr std::string_view kTypeName = "external_app_contents";

  ExternalAppContents(std::string name, std::string icon,
                      std::vector<ExternalAppPtr> externalAppList)
      : SlotContents(std::move(name), std::move(icon)),
        externalAppList(std::move(externalAppList)) {}

  std::vector<ExternalAppPtr> externalAppList;

  struct Changes {
    std::optional<std::string> name{}, icon{};
    std::optional<std::vector<ExternalAppPtr>> externalAppList{};
  };

  static std::shared_ptr<const ExternalAppContents> fromJson(const Json& value,
                                                             const std::string& where);
  static std::shared_ptr<const ExternalAppContents> readFrom(JsonCursor& in);
  std::shared_ptr<const ExternalAppContents> copyWith(Changes changes) const;

  std::string_view getTypeName() const override { return kTypeName; }
  std::string_view getTypeDisplayName() const override { return "외부앱"; }
  Json toJson() const override;
  void writeTo(JsonWriter& out) const override;
  bool sameJson(const SlotContents& other) const override;
};
using ExternalAppContentsPtr = std::shared_ptr<const ExternalAppContents>;

}  // namespace contents
