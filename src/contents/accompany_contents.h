#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "contents/slot_contents.h"

namespace contents {

// The destination page of a place.
struct Dest : Record<Dest> {
  std::string title;
  std::string desc;
  std::string image;
  std::string tts;

  struct Changes {
    std::optional<std::string> title, desc, image, tts;
  };
  static constexpr auto fields() {
    return std::tuple{
        field("title", &Dest::title, &Changes::title),
        field("desc", &Dest::desc, &Changes::desc),
        field("image", &Dest::image, &Changes::image),
        field("tts", &Dest::tts, &Changes::tts),
    };
  }
};
using DestPtr = std::shared_ptr<const Dest>;

// A place that the device accompanies a visitor to.
struct Place : Record<Place> {
  // Stay time of a place read without "stay_sec" and of a new place.
  static constexpr std::int64_t kDefaultStaySec = 10;

  std::string name;
  std::string poi;
  std::string ttsName;
  std::string destImage;
  std::string destTts;
  std::int64_t staySec = kDefaultStaySec;
  DestPtr dest;  // nullptr: no destination page, written as null

  struct Changes {
    std::optional<std::string> name, poi, ttsName, destImage, destTts;
    std::optional<std::int64_t> staySec;
    DestPtr dest;
    // Only when true is `dest` taken, also when it is nullptr (which removes the page).
    bool isDest = false;
  };
  static constexpr auto fields() {
    return std::tuple{
        field("name", &Place::name, &Changes::name),
        field("poi", &Place::poi, &Changes::poi),
        field("tts_name", &Place::ttsName, &Changes::ttsName),
        field("dest_image", &Place::destImage, &Changes::destImage),
        field("dest_tts", &Place::destTts, &Changes::destTts),
        field("stay_sec", &Place::staySec, &Changes::staySec),
        field("page", &Place::dest),  // copyWith takes it by isDest
    };
  }

  std::shared_ptr<const Place> copyWith(Changes changes) const {
    const bool isDest = changes.isDest;
    DestPtr dest = std::move(changes.dest);
    Place copy = record::copied(*this, std::move(changes));
    if (isDest) copy.dest = std::move(dest);
    return std::make_shared<const Place>(std::move(copy));
  }
};
using PlacePtr = std::shared_ptr<const Place>;

class AccompanyContents final : public SlotKind<AccompanyContents> {
 public:
  static constexpr std::string_view kTypeName = "accompany_contents";
  static constexpr std::string_view kDisplayName = "동행안내";
  // Its choice in the new contents dialog.
  static constexpr std::string_view kChoiceName = "동행";

  AccompanyContents() = default;
  AccompanyContents(std::string name, std::string icon, std::vector<PlacePtr> placeList)
      : SlotKind(std::move(name), std::move(icon)), placeList(std::move(placeList)) {}

  std::vector<PlacePtr> placeList;

  struct Changes {
    std::optional<std::string> name, icon;
    std::optional<std::vector<PlacePtr>> placeList;
  };
  static constexpr auto fields() {
    return std::tuple{
        field("name", &AccompanyContents::name, &Changes::name),
        field("icon", &AccompanyContents::icon, &Changes::icon),
        field("place_list", &AccompanyContents::placeList, &Changes::placeList),
    };
  }
};
using AccompanyContentsPtr = std::shared_ptr<const AccompanyContents>;
extern template class SlotKind<AccompanyContents>;

}  // namespace contents
