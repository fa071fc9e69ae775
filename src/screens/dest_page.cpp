/*
 * Asks for the page's title in a text dialog, then stores a new destination page with that title
 * on the place in one update.
 */
#include "screens/dest_page.h"

using contents::Dest;

bool switchDest(RecordCubit<contents::Place>& place, bool on) {
  if (!on) {
    place.update({.isDest = true});
    return true;
  }
  const auto title =
      place.mainCubit.dialogs().inputText({.title = "페이지 사용", .hint = "제목 입력"});
  if (!title) return false;
  place.update({.dest = std::make_shared<const Dest>(Dest{.title = *title}), .isDest = true});
  return true;
}
