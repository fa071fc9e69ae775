#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contents/json_text.h"

namespace contents {

// The promotion part: a stay time, POI names and movie file names.
struct PromoteContents {
  // Stay time when the record or its "stay_sec" is missing.
  static constexpr std::int64_t kDefaultStaySec = 3;

  std::int64_t staySec = kDefaultStaySec;
  std::vector<std::string> poiList;
  std::vector<std::string> movieList;

  struct Changes {
    std::optional<std::vector<std::string>> movieList{};
    std::optional<std::vector<std::string>> poiList{};
    std::optional<std::int64_t> staySec{};
  };

  // `value` may be nullptr (key missing or null): the default record.
  static std::shared_ptr<const PromoteContents> fromJson(
      const Json* value, const std::string& where = "promote_contents");
  static std::shared_ptr<const PromoteContents> readFrom(JsonCursor& in);
  Json toJson() const;
  void writeTo(JsonWriter& out) const;
  std::shared_ptr<const PromoteContents> copyWith(Changes changes) const;
  bool sameJson(const PromoteContents& other) const;
};

using PromoteContentsPtr = std::shared_ptr<const PromoteContents>;

}  // namespace contents
