#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "contents/record.h"

namespace contents {

// What the device plays while it waits: a list of movie file names.
struct StandByContents : Record<StandByContents> {
  std::vector<std::string> movieList;

  struct Changes {
    std::optional<std::vector<std::string>> movieList;
  };
  static constexpr auto fields() {
    return std::tuple{field("movie_list", &StandByContents::movieList, &Changes::movieList)};
  }

  // `value` may be nullptr (key missing or null): the default record.
  static std::shared_ptr<const StandByContents> fromJson(
      const Json* value, const std::string& where = "standby_contents") {
    if (value == nullptr) return std::make_shared<const StandByContents>();
    return record::fromTree<StandByContents>(*value, where);
  }
};
using StandByContentsPtr = std::shared_ptr<const StandByContents>;

}  // namespace contents
