/*
 * Reads and writes the promotion part, through a tree or straight through the text, and builds
 * changed copies of it.
 */
#include "contents/promote_contents.h"

namespace contents {

std::shared_ptr<const PromoteContents> PromoteContents::fromJson(const Json* value,
                                                                 const std::string& where) {
  // No member at all gives the default record: stay time 3 and empty lists.
  if (value == nullptr) return std::make_shared<const PromoteContents>();
  const ObjectReader reader(*value, where);
  // The designated initializers must follow the member order staySec, poiList, movieList.
  return std::make_shared<const PromoteContents>(PromoteContents{
      .staySec = reader.integer("stay_sec", kDefaultStaySec),
      .poiList = reader.texts("poi_list"),
      .movieList = reader.texts("movie_list"),
  });
}

Json PromoteContents::toJson() const {
  return Json{{"stay_sec", staySec}, {"poi_list", poiList}, {"movie_list", movieList}};
}

std::shared_ptr<const PromoteContents> PromoteContents::copyWith(Changes changes) const {
  // An unset stay time keeps the current one; unset lists are copied.
  return std::make_shared<const PromoteContents>(PromoteContents{
      .staySec = changes.staySec.value_or(staySec),
      .poiList = changes.poiList ? std::move(*changes.poiList) : poiList,
      .movieList = changes.movieList ? std::move(*changes.movieList) : movieList,
  });
}

bool PromoteContents::sameJson(const PromoteContents& other) const {
  return staySec == other.staySec && contents::sameJson(poiList, other.poiList) &&
         contents::sameJson(movieList, other.movieList);
}

std::shared_ptr<const PromoteContents> PromoteContents::readFrom(JsonCursor& in) {
  PromoteContents promote;
  in.members([&](std::string_view key) {
    if (key == "stay_sec") {
      // Passes the same fallback of 3 that the tree reader uses.
      promote.staySec = in.integer(kDefaultStaySec);
    } else if (key == "poi_list") {
      in.texts(promote.poiList);
    } else if (key == "movie_list") {
      in.texts(promote.movieList);
    } else {
      in.skip();
    }
  });
  return std::make_shared<const PromoteContents>(std::move(promote));
}

// Same key order as toJson, so the direct text matches the tree's dump.
void PromoteContents::writeTo(JsonWriter& out) const {
  out.beginObject();
  out.key("stay_sec");
  out.integer(staySec);
  out.key("poi_list");
  out.texts(poiList);
  out.key("movie_list");
  out.texts(movieList);
  out.endObject();
}

}  // namespace contents
