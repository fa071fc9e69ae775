/*
 * Declares the docent records: a DocentContents slot holds docents, each Docent holds its points,
 * and all are shared as pointers to const. Each type lists its keys in fields() beside a Changes
 * struct whose optional members name what copyWith replaces.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "contents/slot_contents.h"

namespace contents {

// One stop of a docent.
struct Point : Record<Point> {
  // Stay time of a point read without "stay_sec" and of a new point.
  static constexpr std::int64_t kDefaultStaySec = 3;

  std::string name;
  std::string poi;
  std::string ttsName;
  std::string image;
  std::string tts;
  // The default is set here so that a Point built empty, as readFrom starts, already holds it.
  std::int64_t staySec = kDefaultStaySec;

  // One optional per field; an empty one keeps the old value in copyWith.
  struct Changes {
    std::optional<std::string> name, poi, ttsName, image, tts;
    std::optional<std::int64_t> staySec;
  };
  // These keys must match the ones used in fromJson, toJson, readFrom and writeTo.
  static constexpr auto fields() {
    return std::tuple{
        field("name", &Point::name, &Changes::name),
        field("poi", &Point::poi, &Changes::poi),
        field("tts_name", &Point::ttsName, &Changes::ttsName),
        field("image", &Point::image, &Changes::image),
        field("tts", &Point::tts, &Changes::tts),
        field("stay_sec", &Point::staySec, &Changes::staySec),
    };
  }
};
using PointPtr = std::shared_ptr<const Point>;

// One exhibition guide: a name and its points.
struct Docent : Record<Docent> {
  std::string name;
  std::vector<PointPtr> pointList;

  struct Changes {
    std::optional<std::string> name;
    std::optional<std::vector<PointPtr>> pointList;
  };
  static constexpr auto fields() {
    return std::tuple{
        field("name", &Docent::name, &Changes::name),
        field("point_list", &Docent::pointList, &Changes::pointList),
    };
  }
};
using DocentPtr = std::shared_ptr<const Docent>;

class DocentContents final : public SlotKind<DocentContents> {
 public:
  static constexpr std::string_view kTypeName = "docent_contents";
  static constexpr std::string_view kDisplayName = "전시안내";
  // Its choice in the new contents dialog.
  static constexpr std::string_view kChoiceName = "전시";

  DocentContents() = default;
  // name and icon are passed to the SlotKind base rather than stored here.
  DocentContents(std::string name, std::string icon, std::vector<DocentPtr> docentList)
      : SlotKind(std::move(name), std::move(icon)), docentList(std::move(docentList)) {}

  std::vector<DocentPtr> docentList;

  struct Changes {
    std::optional<std::string> name, icon;
    std::optional<std::vector<DocentPtr>> docentList;
  };
  static constexpr auto fields() {
    return std::tuple{
        field("name", &DocentContents::name, &Changes::name),
        field("icon", &DocentContents::icon, &Changes::icon),
        field("docent_list", &DocentContents::docentList, &Changes::docentList),
    };
  }
};
using DocentContentsPtr = std::shared_ptr<const DocentContents>;
// Declares that SlotKind<DocentContents> is explicitly instantiated in one other translation unit,
// so each file that includes this header does not instantiate it again.
extern template class SlotKind<DocentContents>;

}  // namespace contents
