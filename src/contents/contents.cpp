#include "contents/contents.h"

#include <array>

#include "contents/accompany_contents.h"
#include "contents/docent_contents.h"
#include "contents/external_app_contents.h"
#include "contents/icon_info_contents.h"
#include "contents/menu_info_contents.h"

namespace contents {
namespace {

// "version" has no effect, but where it is given it must be an integer.
void readVersion(const ObjectReader& top) { top.integer("version", 0); }

using SlotReader = SlotContentsPtr (*)(const Json&, const std::string&);

template <class Kind>
SlotContentsPtr readKind(const Json& value, const std::string& where) {
  return Kind::fromJson(value, where);
}

// The kinds, in the order in which a slot element's key is compared with them.
constexpr std::array<std::pair<std::string_view, SlotReader>, 5> kSlotKinds{{
    {MenuInfoContents::kTypeName, &readKind<MenuInfoContents>},
    {DocentContents::kTypeName, &readKind<DocentContents>},
    {AccompanyContents::kTypeName, &readKind<AccompanyContents>},
    {IconInfoContents::kTypeName, &readKind<IconInfoContents>},
    {ExternalAppContents::kTypeName, &readKind<ExternalAppContents>},
}};

SlotContentsPtr readSlot(const ObjectReader& top, const Json& element, const std::string& where) {
  if (!element.is_object()) ObjectReader::fail(where, "an object", element);
  if (element.empty()) throw ReadError(where + ": a slot contents needs a kind, found an empty object");
  // Only the first member counts.
  const auto first = element.begin();
  for (const auto& [typeName, read] : kSlotKinds) {
    if (first.key() != typeName) continue;
    const std::string path = where + "." + first.key();
    if (!first.value().is_object()) ObjectReader::fail(path, "an object", first.value());
    readVersion(top);
    return read(first.value(), path);
  }
  throw ReadError("Exception: unknown type");
}

}  // namespace

std::vector<SlotContentsPtr> Contents::fromSlotContents(const Json& value) {
  const ObjectReader top(value, "");
  std::vector<SlotContentsPtr> result;
  const auto it = value.find("slot_list");
  if (it == value.end() || it->is_null()) return result;
  if (!it->is_array()) ObjectReader::fail("slot_list", "a list", *it);
  result.reserve(it->size());
  for (std::size_t i = 0; i < it->size(); ++i) {
    result.push_back(readSlot(top, (*it)[i], "slot_list[" + std::to_string(i) + "]"));
  }
  return result;
}

ContentsPtr Contents::fromJson(const Json& value) {
  const ObjectReader top(value, "");
  auto logoImage = top.text("logo_image");
  auto slotContentsList = fromSlotContents(value);
  const Json* standBy = top.object("standby_contents");
  readVersion(top);
  auto standByContents = StandByContents::fromJson(standBy);
  const Json* promote = top.object("promote_contents");
  readVersion(top);
  auto promoteContents = PromoteContents::fromJson(promote);
  return std::make_shared<const Contents>(Contents{
      .logoImage = std::move(logoImage),
      .slotContentsList = std::move(slotContentsList),
      .standByContents = std::move(standByContents),
      .promoteContents = std::move(promoteContents),
  });
}

Json Contents::toJson() const {
  Json slots = Json::array();
  for (const auto& slot : slotContentsList) {
    Json element = Json::object();
    element[std::string(slot->getTypeName())] = slot->toJson();
    slots.push_back(std::move(element));
  }
  return Json{{"logo_image", logoImage},
              {"slot_list", std::move(slots)},
              {"standby_contents", standByContents->toJson()},
              {"promote_contents", promoteContents->toJson()}};
}

ContentsPtr Contents::copyWith(Changes changes) const {
  return std::make_shared<const Contents>(Contents{
      .logoImage = changes.logoImage ? std::move(*changes.logoImage) : logoImage,
      .slotContentsList =
          changes.slotContentsList ? std::move(*changes.slotContentsList) : slotContentsList,
      .standByContents = changes.standByContents ? *changes.standByContents : standByContents,
      .promoteContents = changes.promoteContents ? *changes.promoteContents : promoteContents,
  });
}

bool Contents::sameJson(const Contents& other) const {
  return logoImage == other.logoImage &&
         contents::sameJson(slotContentsList, other.slotContentsList) &&
         contents::sameJson(standByContents, other.standByContents) &&
         contents::sameJson(promoteContents, other.promoteContents);
}

const ContentsPtr& defaultContents() {
  static const ContentsPtr empty = std::make_shared<const Contents>(Contents{
      .logoImage = "",
      .slotContentsList = {},
      .standByContents = std::make_shared<const StandByContents>(),
      .promoteContents = std::make_shared<const PromoteContents>(),
  });
  return empty;
}

ContentsPtr readContents(std::string_view text) {
  const Json value = parseJson(text);
  if (!value.is_object()) ObjectReader::fail("document", "an object", value);
  try {
    return Contents::fromJson(value);
  } catch (const Json::exception& e) {
    // The readers check every type first; this only guards against a gap in those checks.
    throw ReadError(std::string("Invalid content file: ") + e.what());
  }
}

std::string writeContents(const Contents& contents) { return indentedText(contents.toJson()); }

std::string compactContents(const Contents& contents) { return compactText(contents.toJson()); }

}  // namespace contents
