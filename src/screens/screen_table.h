#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "contents/accompany_contents.h"
#include "contents/contents.h"
#include "contents/docent_contents.h"
#include "contents/external_app_contents.h"
#include "contents/icon_info_contents.h"
#include "contents/menu_info_contents.h"
#include "screens/location.h"
#include "screens/record_path.h"
#include "screens/screen_info.h"
#include "screens/shown_fields.h"

// Every editing screen, once: its name and title, where "이전" leads, where its record lies, its
// list of records, and the part of it that no table describes. The fields and lists of texts come
// from the record's shown fields; the navigation, undo, find, the problems list and the window
// all go by this table.

// The parts of a screen that are its own code.
enum class Hook {
  None,
  RequiredCards,  // home: the cards of the standby and promotion contents
  DestPage,       // a place: the switch and card of its destination page
};

// A screen's list of records; a row opens the record's screen.
template <class R, class Item>
struct ItemList {
  using ItemPtr = std::shared_ptr<const Item>;
  std::vector<ItemPtr> R::*member;
  const char* objectName;  // "placeList"
  const char* title;       // "위치 목록:"
  // The title of the dialog that asks a new record's name; nullptr: the new contents dialog.
  const char* addTitle;
  std::string (*label)(const Item&);
};
struct NoItemList {};

template <class R, class List = NoItemList>
struct ScreenRow {
  using Record = R;
  // The record whose shown fields the screen shows: the kinds of slot share SlotContents' name
  // and icon.
  using Shown =
      std::conditional_t<std::is_base_of_v<contents::SlotContents, R>, contents::SlotContents, R>;
  static constexpr bool kHasItemList = !std::is_same_v<List, NoItemList>;

  ScreenInfo info;
  RecordPath<R> path;
  List list;
  Hook hook = Hook::None;
};

namespace screen_rows {

template <class R>
ScreenRow<R> screen(ScreenInfo info, RecordPath<R> path, Hook hook = Hook::None) {
  return {info, std::move(path), {}, hook};
}
template <class R, class Item>
ScreenRow<R, ItemList<R, Item>> screen(ScreenInfo info, RecordPath<R> path, ItemList<R, Item> list,
                                       Hook hook = Hook::None) {
  return {info, std::move(path), list, hook};
}
template <class R, class Item>
ItemList<R, Item> items(std::vector<std::shared_ptr<const Item>> R::*member, const char* objectName,
                        const char* title, const char* addTitle,
                        std::type_identity_t<std::string (*)(const Item&)> label) {
  return {member, objectName, title, addTitle, label};
}

inline std::string quoted(const std::string& text) { return "'" + text + "'"; }
template <class Item>
std::string quotedName(const Item& item) {
  return quoted(item.name);
}

}  // namespace screen_rows

inline const auto& screenRows() {
  using namespace contents;
  using namespace screen_rows;
  static const auto place =
      slotPath<AccompanyContents>().item(&AccompanyContents::placeList, &Location::item);
  static const auto docent =
      slotPath<DocentContents>().item(&DocentContents::docentList, &Location::item);
  static const auto rows = std::tuple{
      screen({Screen::Root, "RootState", "홈", Screen::Root}, documentPath(),
             items(&Contents::slotContentsList, "slotList", "메인 컨텐츠 목록:", nullptr,
                   [](const SlotContents& slot) {
                     std::string label = "[";
                     label.append(slot.getTypeDisplayName()).append("]  '");
                     return label.append(slot.name).append("'  ");
                   }),
             Hook::RequiredCards),
      screen({Screen::StandBy, "StandByState", "대기 컨텐츠", Screen::Root},
             documentPath().member(&Contents::standByContents)),
      screen({Screen::Promote, "PromoteState", "홍보 컨텐츠", Screen::Root},
             documentPath().member(&Contents::promoteContents)),

      screen(
          {Screen::AccompanyContents, "AccompanyContentsState", "동행안내 컨텐츠", Screen::Root},
          slotPath<AccompanyContents>(),
          items(
              &AccompanyContents::placeList, "placeList", "위치 목록:", "동행서비스 위치 새로 추가",
              [](const Place& place) { return quoted(place.name) + " (POI: " + place.poi + ")"; })),
      screen({Screen::Place, "PlaceState", "위치", Screen::AccompanyContents}, place,
             Hook::DestPage),
      screen({Screen::Dest, "DestState", "목적지 페이지", Screen::Place},
             place.member(&Place::dest)),

      screen(
          {Screen::DocentContents, "DocentContentsState", "전시안내 컨텐츠", Screen::Root},
          slotPath<DocentContents>(),
          items(&DocentContents::docentList, "docentList", "전시안내 목록:", "전시안내 새로 추가",
                [](const Docent& docent) {
                  return quoted(docent.name) +
                         " (지점 갯수: " + std::to_string(docent.pointList.size()) + ")";
                })),
      screen({Screen::Docent, "DocentState", "전시안내", Screen::DocentContents}, docent,
             items(&Docent::pointList, "pointList", "지점 목록:", "지점 추가",
                   [](const Point& point) {
                     return quoted(point.name) + "  poi: " + quoted(point.poi);
                   })),
      screen({Screen::Point, "PointState", "지점", Screen::Docent},
             docent.item(&Docent::pointList, &Location::sub)),

      screen(
          {Screen::ExternalAppContents, "ExternalAppContentsState", "외부앱 컨텐츠", Screen::Root},
          slotPath<ExternalAppContents>(),
          items(&ExternalAppContents::externalAppList, "externalAppList",
                "외부앱 목록:", "외부앱 새로 추가", quotedName<ExternalApp>)),
      screen({Screen::ExternalApp, "ExternalAppState", "외부앱", Screen::ExternalAppContents},
             slotPath<ExternalAppContents>().item(&ExternalAppContents::externalAppList,
                                                  &Location::item)),

      screen({Screen::IconInfoContents, "IconInfoContentsState", "아이콘정보 컨텐츠", Screen::Root},
             slotPath<IconInfoContents>(),
             items(&IconInfoContents::iconInfoList, "iconInfoList",
                   "아이콘정보 목록:", "아이콘정보 추가", quotedName<IconInfo>)),
      screen({Screen::IconInfo, "IconInfoState", "아이콘정보", Screen::IconInfoContents},
             slotPath<IconInfoContents>().item(&IconInfoContents::iconInfoList, &Location::item)),

      screen(
          {Screen::MenuInfoContents, "MenuInfoContentsState", "메뉴정보 컨텐츠", Screen::Root},
          slotPath<MenuInfoContents>(),
          items(&MenuInfoContents::menuInfoList, "menuInfoList", "메뉴정보 목록:", "메뉴정보 추가",
                [](const MenuInfo& menuInfo) {
                  return quoted(menuInfo.name) +
                         "    이미지 갯수: " + std::to_string(menuInfo.imageList.size());
                })),
      screen({Screen::MenuInfo, "MenuInfoState", "메뉴정보", Screen::MenuInfoContents},
             slotPath<MenuInfoContents>().item(&MenuInfoContents::menuInfoList, &Location::item)),
  };
  return rows;
}

using ScreenRows = std::remove_cvref_t<decltype(screenRows())>;

// Calls `f` with each row, in the table's order.
template <class F>
void forEachScreenRow(F&& f) {
  std::apply([&](const auto&... row) { (f(row), ...); }, screenRows());
}

// Calls `f` with the row of `screen`.
template <class F>
void withScreenRow(Screen screen, F&& f) {
  forEachScreenRow([&](const auto& row) {
    if (row.info.screen == screen) f(row);
  });
}

namespace screen_rows {
template <class R, std::size_t I = 0>
constexpr std::size_t indexOf() {
  if constexpr (std::is_same_v<typename std::tuple_element_t<I, ScreenRows>::Record, R>) {
    return I;
  } else {
    return indexOf<R, I + 1>();
  }
}
}  // namespace screen_rows

// The row of the screen that edits R.
template <class R>
const auto& screenRowOf() {
  return std::get<screen_rows::indexOf<R>()>(screenRows());
}
