/*
 * Reads, writes and compares the standby record, whose only member is "movie_list". fromJson reads
 * a parsed tree and readFrom reads a streaming cursor; toJson and writeTo both give an object with
 * just that key. copyWith keeps the current list unless the Changes carry one.
 */
#include "contents/stand_by_contents.h"

namespace contents {

std::shared_ptr<const StandByContents> StandByContents::fromJson(const Json* value,
                                                                 const std::string& where) {
  // A missing or null value gives the default record, with an empty movie list.
  if (value == nullptr) return std::make_shared<const StandByContents>();
  const ObjectReader reader(*value, where);
  return std::make_shared<const StandByContents>(StandByContents{reader.texts("movie_list")});
}

Json StandByContents::toJson() const { return Json{{"movie_list", movieList}}; }

std::shared_ptr<const StandByContents> StandByContents::copyWith(Changes changes) const {
  return std::make_shared<const StandByContents>(
      StandByContents{changes.movieList ? std::move(*changes.movieList) : movieList});
}

bool StandByContents::sameJson(const StandByContents& other) const {
  return contents::sameJson(movieList, other.movieList);
}

std::shared_ptr<const StandByContents> StandByContents::readFrom(JsonCursor& in) {
  StandByContents standBy;
  in.members([&](std::string_view key) {
    if (key == "movie_list") {
      in.texts(standBy.movieList);
    } else {
      // Values under other keys are passed over, so unknown members are ignored rather than
      // refused.
      in.skip();
    }
  });
  return std::make_shared<const StandByContents>(std::move(standBy));
}

void StandByContents::writeTo(JsonWriter& out) const {
  out.beginObject();
  out.key("movie_list");
  out.texts(movieList);
  out.endObject();
}

}  // namespace contents
