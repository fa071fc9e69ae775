#include "contents/contents.h"

#include <array>

#include "contents/slot_kinds.h"

namespace contents {

template class SlotKind<AccompanyContents>;
template class SlotKind<DocentContents>;
template class SlotKind<ExternalAppContents>;
template class SlotKind<IconInfoContents>;
template class SlotKind<MenuInfoContents>;

namespace {

// "version" has no effect, but where it is given it must be an integer.
void readVersion(const ObjectReader& top) { top.integer("version", 0); }

// How a kind of slot contents is read: its type name and its readers from a tree and from the text.
struct SlotReader {
  std::string_view typeName;
  SlotContentsPtr (*fromJson)(const Json&, const std::string&);
  SlotContentsPtr (*readFrom)(JsonCursor&);
};

template <class Kind>
constexpr SlotReader slotReader() {
  return {Kind::kTypeName,
          [](const Json& value, const std::string& where) -> SlotContentsPtr {
            return Kind::fromJson(value, where);
          },
          [](JsonCursor& in) -> SlotContentsPtr { return record::fromText<Kind>(in); }};
}

// The kinds, in the order in which a slot element's key is compared with them.
constexpr auto kSlotReaders = []<class... Kind>(std::tuple<Kind...>*) {
  return std::array{slotReader<Kind>()...};
}(static_cast<SlotKinds*>(nullptr));

// `top`, where given, is the document whose "version" is checked once the kind is known.
SlotContentsPtr readSlot(const ObjectReader* top, const Json& element, const std::string& where) {
  if (!element.is_object()) ObjectReader::fail(where, "an object", element);
  if (element.empty())
    throw ReadError(where + ": a slot contents needs a kind, found an empty object");
  // Only the first member counts.
  const auto first = element.begin();
  for (const SlotReader& kind : kSlotReaders) {
    if (first.key() != kind.typeName) continue;
    const std::string path = where + "." + first.key();
    if (!first.value().is_object()) ObjectReader::fail(path, "an object", first.value());
    if (top != nullptr) readVersion(*top);
    return kind.fromJson(first.value(), path);
  }
  throw ReadError("Exception: unknown type");
}

// One element of the slot list, straight from the text. An unknown kind and an element that names
// its kind twice (the tree would keep the first place with the last value) are left to the tree
// reader.
SlotContentsPtr readSlotFrom(JsonCursor& in) {
  SlotContentsPtr slot;
  std::string_view typeName;
  in.members([&](std::string_view key) {
    if (slot == nullptr) {
      for (const SlotReader& kind : kSlotReaders) {
        if (key != kind.typeName) continue;
        typeName = kind.typeName;
        slot = kind.readFrom(in);
        return;
      }
      JsonCursor::refuse();
    }
    if (key == typeName) JsonCursor::refuse();
    in.skip();
  });
  if (slot == nullptr) JsonCursor::refuse();
  return slot;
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
    result.push_back(readSlot(&top, (*it)[i], "slot_list[" + std::to_string(i) + "]"));
  }
  return result;
}

SlotContentsPtr readSlotContents(const Json& element, const std::string& where) {
  return readSlot(nullptr, element, where);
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

void writeSlotList(const std::vector<SlotContentsPtr>& slots, JsonWriter& out) {
  out.beginArray();
  for (const auto& slot : slots) {
    out.beginObject();
    out.key(slot->getTypeName());
    slot->writeTo(out);
    out.endObject();
  }
  out.endArray();
}

void Contents::writeTo(JsonWriter& out) const {
  out.beginObject();
  out.key("logo_image");
  out.text(logoImage);
  out.key("slot_list");
  writeSlotList(slotContentsList, out);
  out.key("standby_contents");
  record::write(*standByContents, out);
  out.key("promote_contents");
  record::write(*promoteContents, out);
  out.endObject();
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
  if (auto contents = readContentsDirectly(text)) return contents;
  // A fault, or a text that needs the tree's rules: read again to name the fault, or to read it.
  return readContentsThroughTree(text);
}

ContentsPtr readContentsDirectly(std::string_view text) {
  try {
    JsonCursor in(text);
    std::string logoImage;
    std::vector<SlotContentsPtr> slotContentsList;
    StandByContentsPtr standByContents;
    PromoteContentsPtr promoteContents;
    // A key given twice takes its last value, as in the tree; null takes the default.
    in.members([&](std::string_view key) {
      if (key == "logo_image") {
        in.text(logoImage);
      } else if (key == "slot_list") {
        slotContentsList.clear();
        if (!in.null()) in.elements([&] { slotContentsList.push_back(readSlotFrom(in)); });
      } else if (key == "standby_contents") {
        standByContents = in.null() ? nullptr : record::fromText<StandByContents>(in);
      } else if (key == "promote_contents") {
        promoteContents = in.null() ? nullptr : record::fromText<PromoteContents>(in);
      } else if (key == "version") {
        // No effect, but where it is given it must be an integer.
        in.integer(0);
      } else {
        in.skip();
      }
    });
    in.end();
    if (standByContents == nullptr) standByContents = std::make_shared<const StandByContents>();
    if (promoteContents == nullptr) promoteContents = std::make_shared<const PromoteContents>();
    return std::make_shared<const Contents>(Contents{
        .logoImage = std::move(logoImage),
        .slotContentsList = std::move(slotContentsList),
        .standByContents = std::move(standByContents),
        .promoteContents = std::move(promoteContents),
    });
  } catch (const JsonCursor::Refused&) {
    return nullptr;
  }
}

ContentsPtr readContentsThroughTree(std::string_view text) {
  const Json value = parseJson(text);
  if (!value.is_object()) ObjectReader::fail("document", "an object", value);
  try {
    return Contents::fromJson(value);
  } catch (const Json::exception& e) {
    // The readers check every type first; this only guards against a gap in those checks.
    throw ReadError(std::string("Invalid content file: ") + e.what());
  }
}

namespace {

std::string textOf(const Contents& contents, bool indented) {
  // Measured first, so that the text is written into one allocation: no copy while it grows, and
  // no buffer twice its size. Escapes are not measured; the slack takes a few of them.
  JsonWriter measure(nullptr, indented);
  contents.writeTo(measure);
  std::string text;
  text.reserve(measure.size() + measure.size() / 64 + 64);
  JsonWriter writer(&text, indented);
  contents.writeTo(writer);
  return text;
}

}  // namespace

std::string writeContents(const Contents& contents) { return textOf(contents, true); }

std::string compactContents(const Contents& contents) { return textOf(contents, false); }

}  // namespace contents
