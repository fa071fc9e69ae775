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
  Place place{
      .name = r.text("name"),
      .poi = r.text("poi"),
      .ttsName = r.text("tts_name"),
      .destImage = r.text("dest_image"),
      .destTts = r.text("dest_tts"),
      .staySec = r.integer("stay_sec", kDefaultStaySec),
      .dest = nullptr,
  };
  if (const Json* page = r.object("page")) place.dest = Dest::fromJson(*page, r.pathOf("page"));
  return std::make_shared<const Place>(std::move(place));
}

Json Place::toJson() const {
  return Json{{"name", name},           {"poi", poi},           {"tts_name", ttsName},
              {"dest_image", destImage}, {"dest_tts", destTts}, {"stay_sec", staySec},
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
  const auto* o = dynamic_cast<const AccompanyContents*>(&other);
  return o != nullptr && name == o->name && icon == o->icon &&
         contents::sameJson(placeList, o->placeList);
}

}  // namespace contents
