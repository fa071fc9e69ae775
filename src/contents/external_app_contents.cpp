/*
 * Converts external app contents and their apps between JSON and shared const records, either
 * through a parsed tree (fromJson, toJson) or through a token stream (readFrom, writeTo). An app's
 * package name may come under "package_name" or the older "packageName". When both hold text, both
 * readers take the newer key, and both writers emit only "package_name". copyWith builds new
 * records from Changes, and sameJson compares every written value.
 */
#include "contents/external_app_contents.h"

namespace contents {

ExternalAppPtr ExternalApp::fromJson(const Json& value, const std::string& where) {
  const ObjectReader r(value, where);
  auto name = r.text("name");
  auto image = r.text("image");
  // Older files name the key "packageName"; the writer converts them on the next save.
  auto packageName = r.optionalText("package_name");
  // A null "package_name" counts as missing here, because ObjectReader treats null as absent, so
  // the older key is used instead; with neither key present, the name is "".
  if (!packageName) packageName = r.optionalText("packageName");
  return std::make_shared<const ExternalApp>(
      ExternalApp{std::move(name), std::move(image), packageName.value_or("")});
}

Json ExternalApp::toJson() const {
  return Json{{"name", name}, {"image", image}, {"package_name", packageName}};
}

ExternalAppPtr ExternalApp::copyWith(Changes c) const {
  return std::make_shared<const ExternalApp>(ExternalApp{
      c.name ? std::move(*c.name) : name,
      c.image ? std::move(*c.image) : image,
      c.packageName ? std::move(*c.packageName) : packageName,
  });
}

bool ExternalApp::sameJson(const ExternalApp& o) const {
  return name == o.name && image == o.image && packageName == o.packageName;
}

ExternalAppContentsPtr ExternalAppContents::fromJson(const Json& value, const std::string& where) {
  const ObjectReader r(value, where);
  return std::make_shared<const ExternalAppContents>(r.text("name"), r.text("icon"),
                                                     r.records<ExternalApp>("external_app_list"));
}

Json ExternalAppContents::toJson() const {
  return Json{{"name", name}, {"icon", icon}, {"external_app_list", recordsJson(externalAppList)}};
}

ExternalAppContentsPtr ExternalAppContents::copyWith(Changes c) const {
  return std::make_shared<const ExternalAppContents>(
      c.name ? std::move(*c.name) : name, c.icon ? std::move(*c.icon) : icon,
      c.externalAppList ? std::move(*c.externalAppList) : externalAppList);
}

bool ExternalAppContents::sameJson(const SlotContents& other) const {
  const auto* o = dynamic_cast<const ExternalAppContents*>(&other);
  return o != nullptr && name == o->name && icon == o->icon &&
         contents::sameJson(externalAppList, o->externalAppList);
}

ExternalAppPtr ExternalApp::readFrom(JsonCursor& in) {
  ExternalApp app;
  // Either key may come first in the text, so both are kept until the end of the object.
  std::optional<std::string> packageName, olderPackageName;
  // Null empties the optional, so a null key counts as absent, just as in fromJson; any other
  // value must be text or the cursor refuses.
  const auto optionalText = [&](std::optional<std::string>& value) {
    if (in.null()) {
      value.reset();
    } else {
      in.text(value.emplace());
    }
  };
  in.members([&](std::string_view key) {
    if (key == "name") {
      in.text(app.name);
    } else if (key == "image") {
      in.text(app.image);
    } else if (key == "package_name") {
      optionalText(packageName);
    } else if (key == "packageName") {
      optionalText(olderPackageName);
    } else {
      in.skip();
    }
  });
  // The newer key wins whatever the order: {"packageName":"a","package_name":"b"} gives "b", and
  // {"package_name":null,"packageName":"a"} gives "a".
  if (packageName) {
    app.packageName = std::move(*packageName);
  } else if (olderPackageName) {
    app.packageName = std::move(*olderPackageName);
  }
  return std::make_shared<const ExternalApp>(std::move(app));
}

void ExternalApp::writeTo(JsonWriter& out) const {
  out.beginObject();
  out.key("name");
  out.text(name);
  out.key("image");
  out.text(image);
  // Written even when empty, so every saved app carries the newer key.
  out.key("package_name");
  out.text(packageName);
  out.endObject();
}

// Locals are needed because the constructor passes name and icon to the SlotKind base; unknown
// keys are still checked by skip().
ExternalAppContentsPtr ExternalAppContents::readFrom(JsonCursor& in) {
  std::string name, icon;
  std::vector<ExternalAppPtr> externalAppList;
  in.members([&](std::string_view key) {
    if (key == "name") {
      in.text(name);
    } else if (key == "icon") {
      in.text(icon);
    } else if (key == "external_app_list") {
      in.records(externalAppList);
    } else {
      in.skip();
    }
  });
  return std::make_shared<const ExternalAppContents>(std::move(name), std::move(icon),
                                                     std::move(externalAppList));
}

void ExternalAppContents::writeTo(JsonWriter& out) const {
  out.beginObject();
  out.key("name");
  out.text(name);
  out.key("icon");
  out.text(icon);
  out.key("external_app_list");
  out.records(externalAppList);
  out.endObject();
}

}  // namespace contents
