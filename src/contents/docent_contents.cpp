#include "contents/docent_contents.h"

namespace contents {

PointPtr Point::fromJson(const Json& value, const std::string& where) {
  const ObjectReader r(value, where);
  return std::make_shared<const Point>(Point{
      .name = r.text("name"),
      .poi = r.text("poi"),
      .ttsName = r.text("tts_name"),
      .image = r.text("image"),
      .tts = r.text("tts"),
      .staySec = r.integer("stay_sec", kDefaultStaySec),
  });
}

Json Point::toJson() const {
  return Json{{"name", name},   {"poi", poi}, {"tts_name", ttsName},
              {"image", image}, {"tts", tts}, {"stay_sec", staySec}};
}

PointPtr Point::copyWith(Changes c) const {
  return std::make_shared<const Point>(Point{
      .name = c.name ? std::move(*c.name) : name,
      .poi = c.poi ? std::move(*c.poi) : poi,
      .ttsName = c.ttsName ? std::move(*c.ttsName) : ttsName,
      .image = c.image ? std::move(*c.image) : image,
      .tts = c.tts ? std::move(*c.tts) : tts,
      .staySec = c.staySec.value_or(staySec),
  });
}

bool Point::sameJson(const Point& o) const {
  return name == o.name && poi == o.poi && ttsName == o.ttsName && image == o.image &&
         tts == o.tts && staySec == o.staySec;
}

DocentPtr Docent::fromJson(const Json& value, const std::string& where) {
  const ObjectReader r(value, where);
  return std::make_shared<const Docent>(Docent{r.text("name"), r.records<Point>("point_list")});
}

Json Docent::toJson() const {
  return Json{{"name", name}, {"point_list", recordsJson(pointList)}};
}

DocentPtr Docent::copyWith(Changes c) const {
  return std::make_shared<const Docent>(Docent{
      c.name ? std::move(*c.name) : name,
      c.pointList ? std::move(*c.pointList) : pointList,
  });
}

bool Docent::sameJson(const Docent& o) const {
  return name == o.name && contents::sameJson(pointList, o.pointList);
}

DocentContentsPtr DocentContents::fromJson(const Json& value, const std::string& where) {
  const ObjectReader r(value, where);
  return std::make_shared<const DocentContents>(r.text("name"), r.text("icon"),
                                                r.records<Docent>("docent_list"));
}

Json DocentContents::toJson() const {
  return Json{{"name", name}, {"icon", icon}, {"docent_list", recordsJson(docentList)}};
}

DocentContentsPtr DocentContents::copyWith(Changes c) const {
  return std::make_shared<const DocentContents>(
      c.name ? std::move(*c.name) : name, c.icon ? std::move(*c.icon) : icon,
      c.docentList ? std::move(*c.docentList) : docentList);
}

bool DocentContents::sameJson(const SlotContents& other) const {
  const auto* o = dynamic_cast<const DocentContents*>(&other);
  return o != nullptr && name == o->name && icon == o->icon &&
         contents::sameJson(docentList, o->docentList);
}

}  // namespace contents
