/*
 * Converts docent contents, their docents and each docent's points between JSON and shared const
 * records, by two routes. fromJson reads a parsed tree through ObjectReader, and toJson builds a
 * tree. readFrom and writeTo stream text through JsonCursor and JsonWriter. Both routes read the
 * same keys with the same defaults, so a key added to one must be added to the other. Records are
 * never changed in place: copyWith builds a new record, and sameJson compares every field.
 */
#include "contents/docent_contents.h"

namespace contents {

// A missing or null text member reads as "", and a missing or null "stay_sec" reads as
// kDefaultStaySec. A member of the wrong type throws ReadError naming `where` and the key, as in
// "x.stay_sec".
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

// Each field set in `c` replaces the old value and is moved out of `c`, which is taken by value;
// each unset field is copied. For example, copyWith({.staySec = 10}) gives a point with the same
// texts and staySec 10, and this point stays as it was.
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

Json Docent::toJson() const { return Json{{"name", name}, {"point_list", recordsJson(pointList)}}; }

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

// False whenever `other` is another kind of SlotContents, because the cast then gives null;
// otherwise name, icon and the docent lists are compared.
bool DocentContents::sameJson(const SlotContents& other) const {
  const auto* o = dynamic_cast<const DocentContents*>(&other);
  return o != nullptr && name == o->name && icon == o->icon &&
         contents::sameJson(docentList, o->docentList);
}

// Keys may come in any order, and a repeated key keeps its last value. A missing key keeps the
// member's default, "" or kDefaultStaySec, and a null "stay_sec" also gives kDefaultStaySec, just
// as fromJson does.
PointPtr Point::readFrom(JsonCursor& in) {
  Point point;
  in.members([&](std::string_view key) {
    if (key == "name") {
      in.text(point.name);
    } else if (key == "poi") {
      in.text(point.poi);
    } else if (key == "tts_name") {
      in.text(point.ttsName);
    } else if (key == "image") {
      in.text(point.image);
    } else if (key == "tts") {
      in.text(point.tts);
    } else if (key == "stay_sec") {
      point.staySec = in.integer(kDefaultStaySec);
    } else {
      in.skip();
    }
  });
  return std::make_shared<const Point>(std::move(point));
}

// Every member is written, empty ones too, so a point read back keeps its staySec instead of
// falling back to the default.
void Point::writeTo(JsonWriter& out) const {
  out.beginObject();
  out.key("name");
  out.text(name);
  out.key("poi");
  out.text(poi);
  out.key("tts_name");
  out.text(ttsName);
  out.key("image");
  out.text(image);
  out.key("tts");
  out.text(tts);
  out.key("stay_sec");
  out.integer(staySec);
  out.endObject();
}

DocentPtr Docent::readFrom(JsonCursor& in) {
  Docent docent;
  in.members([&](std::string_view key) {
    if (key == "name") {
      in.text(docent.name);
    } else if (key == "point_list") {
      in.records(docent.pointList);
    } else {
      in.skip();
    }
  });
  return std::make_shared<const Docent>(std::move(docent));
}

void Docent::writeTo(JsonWriter& out) const {
  out.beginObject();
  out.key("name");
  out.text(name);
  out.key("point_list");
  out.records(pointList);
  out.endObject();
}

// The members are gathered in locals first because DocentContents is built through its
// constructor, which hands name and icon to the SlotKind base.
DocentContentsPtr DocentContents::readFrom(JsonCursor& in) {
  std::string name, icon;
  std::vector<DocentPtr> docentList;
  in.members([&](std::string_view key) {
    if (key == "name") {
      in.text(name);
    } else if (key == "icon") {
      in.text(icon);
    } else if (key == "docent_list") {
      in.records(docentList);
    } else {
      in.skip();
    }
  });
  return std::make_shared<const DocentContents>(std::move(name), std::move(icon),
                                                std::move(docentList));
}

void DocentContents::writeTo(JsonWriter& out) const {
  out.beginObject();
  out.key("name");
  out.text(name);
  out.key("icon");
  out.text(icon);
  out.key("docent_list");
  out.records(docentList);
  out.endObject();
}

}  // namespace contents
