/*
 * Declares the external app records: an ExternalAppContents slot holds a list of ExternalApp
 * records, shared as pointers to const. Each type pairs its keys in fields() with a Changes struct
 * of optionals that copyWith applies.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "contents/slot_contents.h"

namespace contents {

// An app that the device launches by its package name.
struct ExternalApp : Record<ExternalApp> {
  std::string name;
  std::string image;
  // Empty when a file gives neither "package_name" nor "packageName".
  std::string packageName;

  struct Changes {
    std::optional<std::string> name, image, packageName;
  };
  // The package field also carries the older key name as an extra argument.
  static constexpr auto fields() {
    return std::tuple{
        field("name", &ExternalApp::name, &Changes::name),
        field("image", &ExternalApp::image, &Changes::image),
        // Older files name the key "packageName"; the writer converts them on the next save.
        field("package_name", &ExternalApp::packageName, &Changes::packageName, "packageName"),
    };
  }
};
using ExternalAppPtr = std::shared_ptr<const ExternalApp>;

class ExternalAppContents final : public SlotKind<ExternalAppContents> {
 public:
  static constexpr std::string_view kTypeName = "external_app_contents";
  static constexpr std::string_view kDisplayName = "외부앱";
  // Its choice in the new contents dialog.
  static constexpr std::string_view kChoiceName = "외부앱";

  ExternalAppContents() = default;
  // name and icon go to the SlotKind base; the list is the only member kept here.
  ExternalAppContents(std::string name, std::string icon,
                      std::vector<ExternalAppPtr> externalAppList)
      : SlotKind(std::move(name), std::move(icon)), externalAppList(std::move(externalAppList)) {}

  std::vector<ExternalAppPtr> externalAppList;

  struct Changes {
    std::optional<std::string> name, icon;
    std::optional<std::vector<ExternalAppPtr>> externalAppList;
  };
  static constexpr auto fields() {
    return std::tuple{
        field("name", &ExternalAppContents::name, &Changes::name),
        field("icon", &ExternalAppContents::icon, &Changes::icon),
        field("external_app_list", &ExternalAppContents::externalAppList,
              &Changes::externalAppList),
    };
  }
};
using ExternalAppContentsPtr = std::shared_ptr<const ExternalAppContents>;
// The explicit instantiation of SlotKind<ExternalAppContents> lives in one other translation unit,
// which stops each includer from making its own.
extern template class SlotKind<ExternalAppContents>;

}  // namespace contents
