/*
 * Converts icon info contents and their IconInfo records between JSON and shared const records. It
 * reads either from a parsed tree through ObjectReader or straight from text through JsonCursor,
 * and writes back through toJson or writeTo. Every text member that is missing or null reads as
 * "", and a value that is not text is refused. copyWith makes a changed copy, and sameJson
 * compares all values.
 */
#include "contents/icon_info_contents.h"

namespace contents {

IconInfoPtr IconInfo::fromJson(const Json& value, const std::string& where) {
  const ObjectReader r(value, where);
  return std::make_shared<const IconInfo>(
      IconInfo{r.text("name"), r.text("image"), r.text("contents_image")});
}

Json IconInfo::toJson() const {
  return Json{{"name", name}, {"image", image}, {"contents_image", contentsImage}};
}

// Set members of `c` are moved in and unset ones are copied: copyWith({.image = "b.png"}) keeps
// name and contentsImage and replaces only image.
IconInfoPtr IconInfo::copyWith(Changes c) const {
  return std::make_shared<const IconInfo>(IconInfo{
      c.name ? std::move(*c.name) : name,
      c.image ? std::move(*c.image) : image,
      c.contentsImage ? std::move(*c.contentsImage) : contentsImage,
  });
}

bool IconInfo::sameJson(const IconInfo& o) const {
  return name == o.name && image == o.image && contentsImage == o.contentsImage;
}

IconInfoContentsPtr IconInfoContents::fromJson(const Json& value, const std::string& where) {
  const ObjectReader r(value, where);
  return std::make_shared<const IconInfoContents>(r.text("name"), r.text("icon"),
                                                  r.records<IconInfo>("icon_info_list"));
}

Json IconInfoContents::toJson() const {
  return Json{{"name", name}, {"icon", icon}, {"icon_info_list", recordsJson(iconInfoList)}};
}

IconInfoContentsPtr IconInfoContents::copyWith(Changes c) const {
  return std::make_shared<const IconInfoContents>(
      c.name ? std::move(*c.name) : name, c.icon ? std::move(*c.icon) : icon,
      c.iconInfoList ? std::move(*c.iconInfoList) : iconInfoList);
}

// Returns false for any other kind of slot contents, whose cast gives null.
bool IconInfoContents::sameJson(const SlotContents& other) const {
  const auto* o = dynamic_cast<const IconInfoContents*>(&other);
  return o != nullptr && name == o->name && icon == o->icon &&
         contents::sameJson(iconInfoList, o->iconInfoList);
}

// A repeated key keeps its last value, and unknown keys are checked by skip() before being passed
// over, so a fault there still refuses the text.
IconInfoPtr IconInfo::readFrom(JsonCursor& in) {
  IconInfo info;
  in.members([&](std::string_view key) {
    if (key == "name") {
      in.text(info.name);
    } else if (key == "image") {
      in.text(info.image);
    } else if (key == "contents_image") {
      in.text(info.contentsImage);
    } else {
      in.skip();
    }
  });
  return std::make_shared<const IconInfo>(std::move(info));
}

void IconInfo::writeTo(JsonWriter& out) const {
  out.beginObject();
  out.key("name");
  out.text(name);
  out.key("image");
  out.text(image);
  out.key("contents_image");
  out.text(contentsImage);
  out.endObject();
}

// Builds locals and then the object, because name and icon reach the SlotKind base only through
// the constructor.
IconInfoContentsPtr IconInfoContents::readFrom(JsonCursor& in) {
  std::string name, icon;
  std::vector<IconInfoPtr> iconInfoList;
  in.members([&](std::string_view key) {
    if (key == "name") {
      in.text(name);
    } else if (key == "icon") {
      in.text(icon);
    } else if (key == "icon_info_list") {
      in.records(iconInfoList);
    } else {
      in.skip();
    }
  });
  return std::make_shared<const IconInfoContents>(std::move(name), std::move(icon),
                                                  std::move(iconInfoList));
}

void IconInfoContents::writeTo(JsonWriter& out) const {
  out.beginObject();
  out.key("name");
  out.text(name);
  out.key("icon");
  out.text(icon);
  out.key("icon_info_list");
  out.records(iconInfoList);
  out.endObject();
}

}  // namespace contents
