/*
 * Converts the menu information slot and its entries between records and JSON, in two ways each.
 * They are read from a parsed tree through ObjectReader or straight from the text through
 * JsonCursor. They are written into a tree or straight into text through JsonWriter. Records are
 * shared as immutable pointers, so copyWith builds a new record instead of changing one.
 */
#include "contents/menu_info_contents.h"

namespace contents {

MenuInfoPtr MenuInfo::fromJson(const Json& value, const std::string& where) {
  const ObjectReader r(value, where);
  return std::make_shared<const MenuInfo>(
      MenuInfo{r.text("name"), r.text("tts"), r.texts("image_list")});
}

Json MenuInfo::toJson() const {
  return Json{{"name", name}, {"tts", tts}, {"image_list", imageList}};
}

// A given change is moved in; an absent one keeps the current value, with the image list copied.
MenuInfoPtr MenuInfo::copyWith(Changes c) const {
  return std::make_shared<const MenuInfo>(MenuInfo{
      c.name ? std::move(*c.name) : name,
      c.tts ? std::move(*c.tts) : tts,
      c.imageList ? std::move(*c.imageList) : imageList,
  });
}

bool MenuInfo::sameJson(const MenuInfo& o) const {
  return name == o.name && tts == o.tts && contents::sameJson(imageList, o.imageList);
}

// Missing or null texts give "", while a value of the wrong type makes the reader throw ReadError
// with its path.
MenuInfoContentsPtr MenuInfoContents::fromJson(const Json& value, const std::string& where) {
  const ObjectReader r(value, where);
  return std::make_shared<const MenuInfoContents>(r.text("name"), r.text("icon"),
                                                  r.records<MenuInfo>("menu_info_list"));
}

Json MenuInfoContents::toJson() const {
  return Json{{"name", name}, {"icon", icon}, {"menu_info_list", recordsJson(menuInfoList)}};
}

// Left unchanged, the entry list is copied as pointers, so the new record shares its MenuInfo
// entries.
MenuInfoContentsPtr MenuInfoContents::copyWith(Changes c) const {
  return std::make_shared<const MenuInfoContents>(
      c.name ? std::move(*c.name) : name, c.icon ? std::move(*c.icon) : icon,
      c.menuInfoList ? std::move(*c.menuInfoList) : menuInfoList);
}

bool MenuInfoContents::sameJson(const SlotContents& other) const {
  // A slot of any other kind never counts as the same.
  const auto* o = dynamic_cast<const MenuInfoContents*>(&other);
  return o != nullptr && name == o->name && icon == o->icon &&
         contents::sameJson(menuInfoList, o->menuInfoList);
}

MenuInfoPtr MenuInfo::readFrom(JsonCursor& in) {
  MenuInfo info;
  // Keys may come in any order; unknown ones are skipped so the read can go on.
  in.members([&](std::string_view key) {
    if (key == "name") {
      in.text(info.name);
    } else if (key == "tts") {
      in.text(info.tts);
    } else if (key == "image_list") {
      in.texts(info.imageList);
    } else {
      in.skip();
    }
  });
  return std::make_shared<const MenuInfo>(std::move(info));
}

// Keys in the same order as toJson, so the direct text matches the tree's dump.
void MenuInfo::writeTo(JsonWriter& out) const {
  out.beginObject();
  out.key("name");
  out.text(name);
  out.key("tts");
  out.text(tts);
  out.key("image_list");
  out.texts(imageList);
  out.endObject();
}

MenuInfoContentsPtr MenuInfoContents::readFrom(JsonCursor& in) {
  std::string name, icon;
  std::vector<MenuInfoPtr> menuInfoList;
  in.members([&](std::string_view key) {
    if (key == "name") {
      in.text(name);
    } else if (key == "icon") {
      in.text(icon);
    } else if (key == "menu_info_list") {
      in.records(menuInfoList);
    } else {
      in.skip();
    }
  });
  return std::make_shared<const MenuInfoContents>(std::move(name), std::move(icon),
                                                  std::move(menuInfoList));
}

void MenuInfoContents::writeTo(JsonWriter& out) const {
  out.beginObject();
  out.key("name");
  out.text(name);
  out.key("icon");
  out.text(icon);
  out.key("menu_info_list");
  out.records(menuInfoList);
  out.endObject();
}

}  // namespace contents
