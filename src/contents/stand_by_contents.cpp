#include "contents/stand_by_contents.h"

namespace contents {

std::shared_ptr<const StandByContents> StandByContents::fromJson(const Json* value,
                                                                 const std::string& where) {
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

}  // namespace contents
