/*
 * Reads and writes a destination page, a place and accompany contents in two ways: through a JSON
 * tree with fromJson and toJson, and straight from and into the text with readFrom and writeTo.
 * Both ways use the same keys, so a document read one way equals one read the other way. Every
 * record is held as a shared pointer to const and never changed: copyWith builds a new record,
 * taking each field given in Changes and keeping the rest. sameJson compares field by field,
 * following the page and the places into their own records. A place's page is optional, and null
 * stands for no page on both reading and writing.
 */
#include "contents/accompany_contents.h"

namespace contents {

DestPtr Dest::fromJson(const Json& value, const std::string& where) {
  const ObjectReader r(value, where);
  return std::make_shared<const Dest>(
      Dest{r.text("title"), r.text("desc"), r.text("image"), r.text("tts")});
}

Json Dest::toJson() const {
  return Json{{"title", title}, {"desc", desc}, {"image", image}, {"tts", tts}};
}

DestPtr Dest::copyWith(Changes c) const {
  return std::make_shared<const Dest>(Dest{
      c.title ? std::move(*c.title) : title,
      c.desc ? std::move(*c.desc) : desc,
      c.image ? std::move(*c.image) : image,
      c.tts ? std::move(*c.tts) : tts,
  });
}

bool Dest::sameJson(const Dest& o) const {
  return title == o.title && desc == o.desc && image == o.image && tts == o.tts;
}

PlacePtr Place::fromJson(const Json& value, const std::string& where) {
  const ObjectReader r(value, where);
  // A missing "stay_sec" gives kDefaultStaySec, 10. dest starts as nullptr and stays so unless
  // "page" gives an object.
  Place place{
      .name = r.text("name"),
      .poi = r.text("poi"),
      .ttsName = r.text("tts_name"),
      .destImage = r.text("dest_image"),
      .destTts = r.text("dest_tts"),
      .staySec = r.integer("stay_sec", kDefaultStaySec),
      .dest = nullptr,
  };
  // Faults inside the page are named under the page's own path, so the error points into it.
  if (const Json* page = r.object("page")) place.dest = Dest::fromJson(*page, r.pathOf("page"));
  return std::make_shared<const Place>(std::move(place));
}

Json Place::toJson() const {
  // A place without a page writes null, which both readers take back as no page.
  return Json{{"name", name},
              {"poi", poi},
              {"tts_name", ttsName},
              {"dest_image", destImage},
              {"dest_tts", destTts},
              {"stay_sec", staySec},
              {"page", dest ? dest->toJson() : Json(nullptr)}};
}

PlacePtr Place::copyWith(Changes c) const {
  return std::make_shared<const Place>(Place{
      .name = c.name ? std::move(*c.name) : name,
      .poi = c.poi ? std::move(*c.poi) : poi,
      .ttsName = c.ttsName ? std::move(*c.ttsName) : ttsName,
      .destImage = c.destImage ? std::move(*c.destImage) : destImage,
      .destTts = c.destTts ? std::move(*c.destTts) : destTts,
      .staySec = c.staySec.value_or(staySec),
      .dest = c.isDest ? std::move(c.dest) : dest,
  });
}

bool Place::sameJson(const Place& o) const {
  return name == o.name && poi == o.poi && ttsName == o.ttsName && destImage == o.destImage &&
         destTts == o.destTts && staySec == o.staySec && contents::sameJson(dest, o.dest);
}

AccompanyContentsPtr AccompanyContents::fromJson(const Json& value, const std::string& where) {
  const ObjectReader r(value, where);
  return std::make_shared<const AccompanyContents>(r.text("name"), r.text("icon"),
                                                   r.records<Place>("place_list"));
}

Json AccompanyContents::toJson() const {
  return Json{{"name", name}, {"icon", icon}, {"place_list", recordsJson(placeList)}};
}

AccompanyContentsPtr AccompanyContents::copyWith(Changes c) const {
  return std::make_shared<const AccompanyContents>(
      c.name ? std::move(*c.name) : name, c.icon ? std::move(*c.icon) : icon,
      c.placeList ? std::move(*c.placeList) : placeList);
}

bool AccompanyContents::sameJson(const SlotContents& other) const {
  // A slot contents of another kind is never the same, even with an equal name and icon.
  const auto* o = dynamic_cast<const AccompanyContents*>(&other);
  return o != nullptr && name == o->name && icon == o->icon &&
         contents::sameJson(placeList, o->placeList);
}

// Straight from the text: a duplicate key takes its last value, as in the tree, and null gives the
// default also after a value.
DestPtr Dest::readFrom(JsonCursor& in) {
  // Starts from the defaults, so a key missing from the text leaves an empty string, as the tree
  // reader gives.
  Dest dest;
  in.members([&](std::string_view key) {
    if (key == "title") {
      in.text(dest.title);
    } else if (key == "desc") {
      in.text(dest.desc);
    } else if (key == "image") {
      in.text(dest.image);
    } else if (key == "tts") {
      in.text(dest.tts);
    } else {
      // Unknown keys are passed over, as the tree reader ignores them.
      in.skip();
    }
  });
  return std::make_shared<const Dest>(std::move(dest));
}

// Must write the same members as toJson, since the written text is held byte for byte against the
// tree's indented text.
void Dest::writeTo(JsonWriter& out) const {
  out.beginObject();
  out.key("title");
  out.text(title);
  out.key("desc");
  out.text(desc);
  out.key("image");
  out.text(image);
  out.key("tts");
  out.text(tts);
  out.endObject();
}

PlacePtr Place::readFrom(JsonCursor& in) {
  Place place;
  in.members([&](std::string_view key) {
    if (key == "name") {
      in.text(place.name);
    } else if (key == "poi") {
      in.text(place.poi);
    } else if (key == "tts_name") {
      in.text(place.ttsName);
    } else if (key == "dest_image") {
      in.text(place.destImage);
    } else if (key == "dest_tts") {
      in.text(place.destTts);
    } else if (key == "stay_sec") {
      // Null or a missing key gives kDefaultStaySec, also when an earlier "stay_sec" gave another
      // value.
      place.staySec = in.integer(kDefaultStaySec);
    } else if (key == "page") {
      // A later null removes a page read earlier, keeping the rule that a duplicate key takes its
      // last value.
      place.dest = in.null() ? nullptr : Dest::readFrom(in);
    } else {
      in.skip();
    }
  });
  return std::make_shared<const Place>(std::move(place));
}

void Place::writeTo(JsonWriter& out) const {
  out.beginObject();
  out.key("name");
  out.text(name);
  out.key("poi");
  out.text(poi);
  out.key("tts_name");
  out.text(ttsName);
  out.key("dest_image");
  out.text(destImage);
  out.key("dest_tts");
  out.text(destTts);
  out.key("stay_sec");
  out.integer(staySec);
  out.key("page");
  // Written as null where dest is nullptr, so that reading the text back gives no page again.
  if (dest) {
    dest->writeTo(out);
  } else {
    out.null();
  }
  out.endObject();
}

AccompanyContentsPtr AccompanyContents::readFrom(JsonCursor& in) {
  std::string name, icon;
  std::vector<PlacePtr> placeList;
  // Keys may come in any order; a key given twice overwrites the earlier value.
  in.members([&](std::string_view key) {
    if (key == "name") {
      in.text(name);
    } else if (key == "icon") {
      in.text(icon);
    } else if (key == "place_list") {
      in.records(placeList);
    } else {
      in.skip();
    }
  });
  return std::make_shared<const AccompanyContents>(std::move(name), std::move(icon),
                                                   std::move(placeList));
}

void AccompanyContents::writeTo(JsonWriter& out) const {
  out.beginObject();
  out.key("name");
  out.text(name);
  out.key("icon");
  out.text(icon);
  out.key("place_list");
  out.records(placeList);
  out.endObject();
}

}  // namespace contents
