#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contents/slot_contents.h"

namespace contents {

// One stop of a docent.
struct Point {
  // Stay time of a point read without "stay_sec" and of a new point.
  static constexpr std::int64_t kDefaultStaySec = 3;

  std::string name;
  std::string poi;
  std::string ttsName;
  std::string image;
  std::string tts;
  std::int64_t staySec = kDefaultStaySec;

  struct Changes {
    std::optional<std::string> name{}, poi{}, ttsName{}, image{}, tts{};
    std::optional<std::int64_t> staySec{};
  };

  static std::shared_ptr<const Point> fromJson(const Json& value, const std::string& where);
  static std::shared_ptr<const Point> readFrom(JsonCursor& in);
  Json toJson() const;
  void writeTo(JsonWriter& out) const;
  std::shared_ptr<const Point> copyWith(Changes changes) const;
  bool sameJson(const Point& other) const;
};
using PointPtr = std::shared_ptr<const Point>;

// One exhibition guide: a name and its points.
struct Docent {
  std::string name;
  std::vector<PointPtr> pointList;

  struct Changes {
    std::optional<std::string> name{};
    std::optional<std::vector<PointPtr>> pointList{};
  };

  static std::shared_ptr<const Docent> fromJson(const Json& value, const std::string& where);
  static std::shared_ptr<const Docent> readFrom(JsonCursor& in);
  Json toJson() const;
  void writeTo(JsonWriter& out) const;
  std::shared_ptr<const Docent> copyWith(Changes changes) const;
  bool sameJson(const Docent& other) const;
};
using DocentPtr = std::shared_ptr<const Docent>;

class DocentContents final : public SlotContents {
 public:
  static constexpr std::string_view kTypeName = "docent_contents";

  DocentContents(std::string name, std::string icon, std::vector<DocentPtr> docentList)
      : SlotContents(std::move(name), std::move(icon)), docentList(std::move(docentList)) {}

  std::vector<DocentPtr> docentList;

  struct Changes {
    std::optional<std::string> name{}, icon{};
    std::optional<std::vector<DocentPtr>> docentList{};
  };

  static std::shared_ptr<const DocentContents> fromJson(const Json& value,
                                                        const std::string& where);
  static std::shared_ptr<const DocentContents> readFrom(JsonCursor& in);
  std::shared_ptr<const DocentContents> copyWith(Changes changes) const;

  std::string_view getTypeName() const override { return kTypeName; }
  std::string_view getTypeDisplayName() const override { return "전시안내"; }
  Json toJson() const override;
  void writeTo(JsonWriter& out) const override;
  bool sameJson(const SlotContents& other) const override;
};
using DocentContentsPtr = std::shared_ptr<const DocentContents>;

}  // namespace contents
