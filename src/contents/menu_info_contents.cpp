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

MenuInfoContentsPtr MenuInfoContents::fromJson(const Json& value, const std::string& where) {
  const ObjectReader r(value, where);
  return std::make_shared<const MenuInfoContents>(r.text("name"), r.text("icon"),
                                                  r.records<MenuInfo>("menu_info_list"));
}

Json MenuInfoContents::toJson() const {
  return Json{{"name", name}, {"icon", icon}, {"menu_info_list", recordsJson(menuInfoList)}};
}

MenuInfoContentsPtr MenuInfoContents::copyWith(Changes c) const {
  return std::make_shared<const MenuInfoContents>(
      c.name ? std::move(*c.name) : name, c.icon ? std::move(*c.icon) : icon,
      c.menuInfoList ? std::move(*c.menuInfoList) : menuInfoList);
}

bool MenuInfoContents::sameJson(const SlotContents& other) const {
  const auto* o = dynamic_cast<const MenuInfoContents*>(&other);
  return o != nullptr && name == o->name && icon == o->icon &&
         contents::sameJson(menuInfoList, o->menuInfoList);
}

}  // namespace contents
