#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contents/json_text.h"

namespace contents {

// What the device plays while it waits: a list of movie file names.
struct StandByContents {
  std::vector<std::string> movieList;

  struct Changes {
    std::optional<std::vector<std::string>> movieList{};
  };

  // `value` may be nullptr (key missing or null): the default record.
  static std::shared_ptr<const StandByContents> fromJson(
      const Json* value, const std::string& where = "standby_contents");
  static std::shared_ptr<const StandByContents> readFrom(JsonCursor& in);
  Json toJson() const;
  void writeTo(JsonWriter& out) const;
  std::shared_ptr<const StandByContents> copyWith(Changes changes) const;
  bool sameJson(const StandByContents& other) const;
};

using StandByContentsPtr = std::shared_ptr<const StandByContents>;

}  // namespace contents
