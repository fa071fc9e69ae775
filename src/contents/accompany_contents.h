#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contents/slot_contents.h"

namespace contents {

// The destination page of a place.
struct Dest {
  std::string title;
  std::string desc;
  std::string image;
  std::string tts;

  struct Changes {
    std::optional<std::string> title{}, desc{}, image{}, tts{};
  };

  static std::shared_ptr<const Dest> fromJson(const Json& value, const std::string& where);
  static std::shared_ptr<const Dest> readFrom(JsonCursor& in);
  Json toJson() const;
  void writeTo(JsonWriter& out) const;
  std::shared_ptr<const Dest> copyWith(Changes changes) const;
  bool sameJson(const Dest& other) const;
};
using DestPtr = std::shared_ptr<const Dest>;

// A place that the device accompanies a visitor to.
struct Place {
  // Stay time of a place read without "stay_sec" and of a new place.
  static constexpr std::int64_t kDefaultStaySec = 10;

  std::string name;
  std::string poi;
  std::string ttsName;
  std::string destImage;
  std::string destTts;
  std::int64_t staySec = kDefaultStaySec;
  DestPtr dest;  // nullptr: no destination page

  struct Changes {
    std::optional<std::string> name{}, poi{}, ttsName{}, destImage{}, destTts{};
    std::optional<std::int64_t> staySec{};
    DestPtr dest{};
    // Only when true is `dest` taken, also when it is nullptr (which removes the page).
    bool isDest = false;
  };

  static std::shared_ptr<const Place> fromJson(const Json& value, const std::string& where);
  static std::shared_ptr<const Place> readFrom(JsonCursor& in);
  Json toJson() const;
  void writeTo(JsonWriter& out) const;
  std::shared_ptr<const Place> copyWith(Changes changes) const;
  bool sameJson(const Place& other) const;
};
using PlacePtr = std::shared_ptr<const Place>;

class AccompanyContents final : public SlotContents {
 public:
  static constexpr std::string_view kTypeName = "accompany_contents";

  AccompanyContents(std::string name, std::string icon, std::vector<PlacePtr> placeList)
      : SlotContents(std::move(name), std::move(icon)), placeList(std::move(placeList)) {}

  std::vector<PlacePtr> placeList;

  struct Changes {
    std::optional<std::string> name{}, icon{};
    std::optional<std::vector<PlacePtr>> placeList{};
  };

  static std::shared_ptr<const AccompanyContents> fromJson(const Json& value,
                                                           const std::string& where);
  static std::shared_ptr<const AccompanyContents> readFrom(JsonCursor& in);
  std::shared_ptr<const AccompanyContents> copyWith(Changes changes) const;

  std::string_view getTypeName() const override { return kTypeName; }
  std::string_view getTypeDisplayName() const override { return "동행안내"; }
  Json toJson() const override;
  void writeTo(JsonWriter& out) const override;
  bool sameJson(const SlotContents& other) const override;
};
using AccompanyContentsPtr = std::shared_ptr<const AccompanyContents>;

}  // namespace contents
