#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "contents/record.h"

namespace contents {

// The promotion part: a stay time, POI names and movie file names.
struct PromoteContents : Record<PromoteContents> {
  // Stay time when the record or its "stay_sec" is missing.
  static constexpr std::int64_t kDefaultStaySec = 3;

  std::int64_t staySec = kDefaultStaySec;
  std::vector<std::string> poiList;
  std::vector<std::string> movieList;

  struct Changes {
    std::optional<std::vector<std::string>> movieList;
    std::optional<std::vector<std::string>> poiList;
    std::optional<std::int64_t> staySec;
  };
  static constexpr auto fields() {
    return std::tuple{
        field("stay_sec", &PromoteContents::staySec, &Changes::staySec),
        field("poi_list", &PromoteContents::poiList, &Changes::poiList),
        field("movie_list", &PromoteContents::movieList, &Changes::movieList),
    };
  }

  // `value` may be nullptr (key missing or null): the default record.
  static std::shared_ptr<const PromoteContents> fromJson(
      const Json* value, const std::string& where = "promote_contents") {
    if (value == nullptr) return std::make_shared<const PromoteContents>();
    return record::fromTree<PromoteContents>(*value, where);
  }
};

using PromoteContentsPtr = std::shared_ptr<const PromoteContents>;

}  // namespace contents
