#pragma once

#include <tuple>
#include <type_traits>

#include "contents/accompany_contents.h"
#include "contents/docent_contents.h"
#include "contents/external_app_contents.h"
#include "contents/icon_info_contents.h"
#include "contents/menu_info_contents.h"

namespace contents {

// Every kind of slot contents, in the order in which the reader compares a slot's key with them
// and the new contents dialog lists them.
using SlotKinds = std::tuple<MenuInfoContents, DocentContents, AccompanyContents, IconInfoContents,
                             ExternalAppContents>;

// Calls `f(std::type_identity<Kind>{})` for each kind, in that order.
template <class F>
void forEachSlotKind(F&& f) {
  [&]<class... Kind>(std::tuple<Kind...>*) {
    (f(std::type_identity<Kind>{}), ...);
  }(static_cast<SlotKinds*>(nullptr));
}

}  // namespace contents
