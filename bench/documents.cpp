/*
 * Builds synthetic content documents for the benchmarks and tests. generateDocument keeps
 * appending slots from slotOf, whose kind cycles with the slot index modulo 5, until a running
 * size estimate reaches the requested byte count. It then wraps the slots with fixed logo, standby
 * and promote entries and encodes the tree as indented text. generatedContents decodes such a text
 * once per size and keeps the records in a static map, so later calls for the same size get the
 * same stored pointer.
 */
#include "documents.h"

#include <map>

#include "contents/contents.h"

using contents::Json;

namespace {

// The slot's single top-level key names its kind, chosen by i % 5, and i is also written into
// names and paths; for example, i = 7 gives kind 2, an external app slot whose name ends in "7".
Json slotOf(int i) {
  const std::string n = std::to_string(i);
  switch (i % 5) {
    case 0: {
      Json places = Json::array();
      for (int p = 0; p < 8; ++p) {
        // Even places get a page object and odd ones a null page, so both forms appear in every
        // accompany slot.
        places.push_back({{"name", "안내데스크 " + n + "-" + std::to_string(p)},
                          {"poi", "poi_" + n + "_" + std::to_string(p)},
                          {"tts_name", "안내 데스크"},
                          {"dest_image", "dest/desk_" + n + ".mp4"},
                          {"dest_tts", "안내데스크에 도착했습니다. 무엇을 도와드릴까요?"},
                          {"stay_sec", 10},
                          {"page", p % 2 ? Json(nullptr)
                                         : Json{{"title", "데스크"},
                                                {"desc", "층별 안내와 분실물 접수를 합니다."},
                                                {"image", "page/desk.png"},
                                                {"tts", "데스크 안내입니다"}}}});
      }
      return {{"accompany_contents",
               {{"name", "동행 " + n}, {"icon", "icon/a.png"}, {"place_list", places}}}};
    }
    case 1: {
      Json docents = Json::array();
      for (int d = 0; d < 3; ++d) {
        Json points = Json::array();
        for (int p = 0; p < 4; ++p) {
          // Appended rather than "p" + ...: g++ 12 warns falsely (-Wrestrict) on that at -O3.
          std::string poi = "p";
          poi += std::to_string(p);
          points.push_back(
              {{"name", "지점 " + std::to_string(p)},
               {"poi", poi},
               {"tts_name", ""},
               {"image", "docent/" + n + ".jpg"},
               {"tts", "이 작품은 조선 후기의 풍속화로, 당시 사람들의 생활을 보여 줍니다."},
               {"stay_sec", 3}});
        }
        docents.push_back({{"name", "투어 " + std::to_string(d)}, {"point_list", points}});
      }
      return {{"docent_contents", {{"name", "전시 " + n}, {"icon", ""}, {"docent_list", docents}}}};
    }
    case 2: {
      Json apps = Json::array();
      for (int a = 0; a < 5; ++a) {
        apps.push_back({{"name", "지도 " + std::to_string(a)},
                        {"image", "apps/map.png"},
                        {"package_name", "com.example.map" + std::to_string(a)}});
      }
      return {{"external_app_contents",
               {{"name", "외부앱 " + n}, {"icon", ""}, {"external_app_list", apps}}}};
    }
    case 3: {
      Json infos = Json::array();
      for (int a = 0; a < 6; ++a) {
        infos.push_back({{"name", "커피 " + std::to_string(a)},
                         {"image", "icon/coffee.png"},
                         {"contents_image", "movie/coffee.mp4"}});
      }
      return {{"icon_info_contents",
               {{"name", "아이콘 " + n}, {"icon", ""}, {"icon_info_list", infos}}}};
    }
    default: {
      Json menus = Json::array();
      for (int m = 0; m < 5; ++m) {
        menus.push_back({{"name", "음료 " + std::to_string(m)},
                         {"tts", "음료 메뉴입니다. 커피와 차가 있습니다."},
                         {"image_list", {"menu/a.jpg", "menu/b.png", "menu/c.mp4"}}});
      }
      return {
          {"menu_info_contents", {{"name", "메뉴 " + n}, {"icon", ""}, {"menu_info_list", menus}}}};
    }
  }
}

}  // namespace

const contents::ContentsPtr& generatedContents(std::size_t bytes) {
  static std::map<std::size_t, contents::ContentsPtr> documents;
  auto& document = documents[bytes];
  // operator[] inserts a null pointer for a size not seen before, which triggers the one
  // generation and decode; later calls skip straight to the stored pointer.
  if (!document) document = contents::readContents(generateDocument(bytes));
  return document;
}

std::string generateDocument(std::size_t bytes) {
  Json slots = Json::array();
  std::size_t size = 0;
  // The test runs before each slot is added, so the estimate can pass bytes by up to one slot, and
  // a request of 0 bytes gives an empty slot list.
  for (int i = 0; size < bytes; ++i) {
    Json slot = slotOf(i);
    // The estimate counts each slot's own indented text plus a fixed 8 bytes, not the final
    // encoding, so the result is only about bytes long.
    size += contents::indentedText(slot).size() + 8;
    slots.push_back(std::move(slot));
  }
  const Json document = {
      {"logo_image", "img/logo.png"},
      {"slot_list", slots},
      {"standby_contents", {{"movie_list", {"대기.mp4"}}}},
      {"promote_contents", {{"stay_sec", 3}, {"poi_list", {"p01"}}, {"movie_list", {"홍보.mp4"}}}}};
  return contents::indentedText(document);
}
