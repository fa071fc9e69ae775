#include "tools/document_values.h"

#include <span>

#include "contents/accompany_contents.h"
#include "contents/docent_contents.h"
#include "contents/external_app_contents.h"
#include "contents/icon_info_contents.h"
#include "contents/menu_info_contents.h"
#include "contents/utf8.h"

namespace tools {

namespace {

using namespace contents;

using Visit = std::function<bool(const Value&)>;

template <class R>
bool visitRecord(const R& record, Spot spot, const Visit& visit) {
  for (const ShownMember<R>& member : shownMembers<R>()) {
    spot.field = &member.field;
    if (member.number != nullptr) {
      if (!visit({spot, nullptr, record.*member.number})) return false;
    } else if (member.texts != nullptr) {
      const auto& entries = record.*member.texts;
      for (std::size_t row = 0; row < entries.size(); ++row) {
        spot.row = static_cast<int>(row);
        if (!visit({spot, &entries[row]})) return false;
      }
      spot.row = -1;
    } else if (!visit({spot, &(record.*member.text)})) {
      return false;
    }
  }
  return true;
}

// Visits each record of `list` on the screen `screen`, its index in the spot's `index`.
template <class R, class Each>
bool visitList(const std::vector<std::shared_ptr<const R>>& list, Spot spot, int Spot::*index,
               const Each& each) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    spot.*index = static_cast<int>(i);
    if (!each(*list[i], spot)) return false;
  }
  return true;
}

// What the walk and the texts need to know of each kind of slot.
struct Kind {
  std::string_view typeName;
  std::string_view listKey;  // the slot's list of items
  const char* itemTitle;     // the item screen's title, for items without a name
  Screen slotScreen;
  Screen itemScreen;
};

const Kind kKinds[] = {
    {AccompanyContents::kTypeName, "place_list", "위치", Screen::AccompanyContents, Screen::Place},
    {DocentContents::kTypeName, "docent_list", "전시안내", Screen::DocentContents, Screen::Docent},
    {ExternalAppContents::kTypeName, "external_app_list", "외부앱", Screen::ExternalAppContents,
     Screen::ExternalApp},
    {IconInfoContents::kTypeName, "icon_info_list", "아이콘정보", Screen::IconInfoContents,
     Screen::IconInfo},
    {MenuInfoContents::kTypeName, "menu_info_list", "메뉴정보", Screen::MenuInfoContents,
     Screen::MenuInfo},
};

// The kind of slot whose screens `screen` is one of; nullptr for the others.
const Kind* kindOfScreen(Screen screen) {
  for (const Kind& kind : kKinds) {
    if (screen == kind.slotScreen || screen == kind.itemScreen) return &kind;
  }
  if (screen == Screen::Dest) return &kKinds[0];
  if (screen == Screen::Point) return &kKinds[1];
  return nullptr;
}

bool visitSlot(const SlotContents& slot, Spot spot, const Visit& visit) {
  const Kind* kind = nullptr;
  for (const Kind& k : kKinds) {
    if (k.typeName == slot.getTypeName()) kind = &k;
  }
  if (kind == nullptr) return true;
  spot.screen = kind->slotScreen;
  if (!visitRecord<SlotContents>(slot, spot, visit)) return false;
  spot.screen = kind->itemScreen;
  if (const auto* accompany = dynamic_cast<const AccompanyContents*>(&slot)) {
    return visitList(accompany->placeList, spot, &Spot::item, [&](const Place& place, Spot at) {
      if (!visitRecord<Place>(place, at, visit)) return false;
      at.screen = Screen::Dest;
      return place.dest == nullptr || visitRecord<Dest>(*place.dest, at, visit);
    });
  }
  if (const auto* docent = dynamic_cast<const DocentContents*>(&slot)) {
    return visitList(docent->docentList, spot, &Spot::item, [&](const Docent& guide, Spot at) {
      if (!visitRecord<Docent>(guide, at, visit)) return false;
      at.screen = Screen::Point;
      return visitList(guide.pointList, at, &Spot::sub, [&](const Point& point, Spot there) {
        return visitRecord<Point>(point, there, visit);
      });
    });
  }
  if (const auto* apps = dynamic_cast<const ExternalAppContents*>(&slot)) {
    return visitList(
        apps->externalAppList, spot, &Spot::item,
        [&](const ExternalApp& app, Spot at) { return visitRecord<ExternalApp>(app, at, visit); });
  }
  if (const auto* icons = dynamic_cast<const IconInfoContents*>(&slot)) {
    return visitList(icons->iconInfoList, spot, &Spot::item, [&](const IconInfo& info, Spot at) {
      return visitRecord<IconInfo>(info, at, visit);
    });
  }
  if (const auto* menus = dynamic_cast<const MenuInfoContents*>(&slot)) {
    return visitList(menus->menuInfoList, spot, &Spot::item, [&](const MenuInfo& menu, Spot at) {
      return visitRecord<MenuInfo>(menu, at, visit);
    });
  }
  return true;
}

std::string indexed(std::string_view key, int index) {
  return std::string(key) + "[" + std::to_string(index) + "]";
}

// The name, or the title and the number counted from 1 when there is none. Escaped: a line break
// or a direction mark in a name would split or turn the row that shows the trail.
std::string nameOr(const std::string& name, const char* title, int index) {
  return name.empty() ? std::string(title) + " " + std::to_string(index + 1) : utf8::shown(name);
}

// The records on the way to a spot; null where the spot does not reach.
struct Records {
  const SlotContents* slot = nullptr;
  const std::string* itemName = nullptr;
  const Place* place = nullptr;
  const Docent* docent = nullptr;
  const Point* point = nullptr;
  const ExternalApp* app = nullptr;
  const IconInfo* iconInfo = nullptr;
  const MenuInfo* menuInfo = nullptr;
};

template <class R>
const R* at(const std::vector<std::shared_ptr<const R>>& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[index].get() : nullptr;
}

template <class R>
const std::string* nameOf(const R* record) {
  return record == nullptr ? nullptr : &record->name;
}

Records recordsOf(const Contents& document, const Spot& spot) {
  Records found;
  const Kind* kind = kindOfScreen(spot.screen);
  if (kind == nullptr) return found;
  const SlotContents* slot = at(document.slotContentsList, spot.slot);
  if (slot == nullptr || slot->getTypeName() != kind->typeName) return found;
  found.slot = slot;
  if (spot.screen == kind->slotScreen) return found;
  if (const auto* accompany = dynamic_cast<const AccompanyContents*>(slot)) {
    found.place = at(accompany->placeList, spot.item);
    found.itemName = nameOf(found.place);
  } else if (const auto* docent = dynamic_cast<const DocentContents*>(slot)) {
    found.docent = at(docent->docentList, spot.item);
    found.itemName = nameOf(found.docent);
    if (found.docent != nullptr) found.point = at(found.docent->pointList, spot.sub);
  } else if (const auto* apps = dynamic_cast<const ExternalAppContents*>(slot)) {
    found.app = at(apps->externalAppList, spot.item);
    found.itemName = nameOf(found.app);
  } else if (const auto* icons = dynamic_cast<const IconInfoContents*>(slot)) {
    found.iconInfo = at(icons->iconInfoList, spot.item);
    found.itemName = nameOf(found.iconInfo);
  } else if (const auto* menus = dynamic_cast<const MenuInfoContents*>(slot)) {
    found.menuInfo = at(menus->menuInfoList, spot.item);
    found.itemName = nameOf(found.menuInfo);
  }
  return found;
}

// The text of the member of `record` that `spot` names.
template <class R>
const std::string* textIn(const R* record, const Spot& spot) {
  if (record == nullptr) return nullptr;
  for (const ShownMember<R>& member : shownMembers<R>()) {
    if (&member.field != spot.field) continue;
    if (member.text != nullptr) return &(record->*member.text);
    if (member.texts == nullptr) return nullptr;
    const auto& entries = record->*member.texts;
    return spot.row >= 0 && static_cast<std::size_t>(spot.row) < entries.size() ? &entries[spot.row]
                                                                                : nullptr;
  }
  return nullptr;
}

}  // namespace

bool forEachValue(const Contents& document, const Visit& visit) {
  Spot spot;
  if (!visitRecord<Contents>(document, spot, visit)) return false;
  for (std::size_t i = 0; i < document.slotContentsList.size(); ++i) {
    spot.slot = static_cast<int>(i);
    if (!visitSlot(*document.slotContentsList[i], spot, visit)) return false;
  }
  spot.slot = -1;
  spot.screen = Screen::StandBy;
  if (!visitRecord<StandByContents>(*document.standByContents, spot, visit)) return false;
  spot.screen = Screen::Promote;
  return visitRecord<PromoteContents>(*document.promoteContents, spot, visit);
}

std::string jsonPath(const Spot& spot) {
  std::string path;
  if (spot.screen == Screen::StandBy) path = "standby_contents.";
  if (spot.screen == Screen::Promote) path = "promote_contents.";
  if (const Kind* kind = kindOfScreen(spot.screen)) {
    path = indexed("slot_list", spot.slot) + "." + std::string(kind->typeName) + ".";
    if (spot.screen != kind->slotScreen) path += indexed(kind->listKey, spot.item) + ".";
    if (spot.screen == Screen::Dest) path += "page.";
    if (spot.screen == Screen::Point) path += indexed("point_list", spot.sub) + ".";
  }
  if (spot.field == nullptr) return path.empty() ? path : path.substr(0, path.size() - 1);
  path += spot.field->key;
  // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) on "[" + ... at -O3.
  if (spot.row >= 0) (path += '[').append(std::to_string(spot.row)) += ']';
  return path;
}

std::string trail(const Contents& document, const Spot& spot) {
  std::vector<std::string> parts;
  if (spot.screen == Screen::Root) parts.push_back("홈");
  if (spot.screen == Screen::StandBy) parts.push_back("대기 컨텐츠");
  if (spot.screen == Screen::Promote) parts.push_back("홍보 컨텐츠");
  if (const Kind* kind = kindOfScreen(spot.screen)) {
    const Records records = recordsOf(document, spot);
    if (records.slot != nullptr) {
      parts.emplace_back(records.slot->getTypeDisplayName());
      parts.push_back(nameOr(records.slot->name, "컨텐츠", spot.slot));
    }
    if (records.itemName != nullptr) {
      parts.push_back(nameOr(*records.itemName, kind->itemTitle, spot.item));
    }
    if (spot.screen == Screen::Dest) parts.push_back("목적지 페이지");
    if (records.point != nullptr) parts.push_back(nameOr(records.point->name, "지점", spot.sub));
  }
  if (spot.field != nullptr) {
    std::string label = spot.field->label;
    if (spot.row >= 0) (label += ' ').append(std::to_string(spot.row + 1));
    parts.push_back(label);
  }
  std::string joined;
  for (const std::string& part : parts) {
    if (!joined.empty()) joined += " › ";
    joined += part;
  }
  return joined;
}

bool exists(const Contents& document, const Spot& spot) {
  const Kind* kind = kindOfScreen(spot.screen);
  if (kind == nullptr) return true;
  const Records records = recordsOf(document, spot);
  if (records.slot == nullptr) return false;
  switch (spot.screen) {
    case Screen::Dest:
      return records.place != nullptr && records.place->dest != nullptr;
    case Screen::Point:
      return records.point != nullptr;
    default:
      return spot.screen == kind->slotScreen || records.itemName != nullptr;
  }
}

}  // namespace tools

namespace tools {

const std::string* textAt(const Contents& document, const Spot& spot) {
  const Records records = recordsOf(document, spot);
  switch (spot.screen) {
    case Screen::Root:
      return textIn<Contents>(&document, spot);
    case Screen::StandBy:
      return textIn<StandByContents>(document.standByContents.get(), spot);
    case Screen::Promote:
      return textIn<PromoteContents>(document.promoteContents.get(), spot);
    case Screen::Place:
      return textIn<Place>(records.place, spot);
    case Screen::Dest:
      return textIn<Dest>(records.place ? records.place->dest.get() : nullptr, spot);
    case Screen::Docent:
      return textIn<Docent>(records.docent, spot);
    case Screen::Point:
      return textIn<Point>(records.point, spot);
    case Screen::ExternalApp:
      return textIn<ExternalApp>(records.app, spot);
    case Screen::IconInfo:
      return textIn<IconInfo>(records.iconInfo, spot);
    case Screen::MenuInfo:
      return textIn<MenuInfo>(records.menuInfo, spot);
    default:
      return textIn<SlotContents>(records.slot, spot);
  }
}

}  // namespace tools
