/*
 * Turns the rows of a list of slot contents or of texts into JSON array text and reads such text
 * back. parse accepts only an array; the readers check each element before use and name its place,
 * as "[3]", in every refusal. A slot contents element must be an object whose first key is one of
 * the kinds' type names; it is then read by the content file's own reader. A text element must be
 * a JSON string.
 */
#include "contents/rows_text.h"

#include "contents/contents.h"
#include "contents/slot_kinds.h"

namespace contents::rows {
namespace {

// True when `key` equals the kTypeName of any kind in SlotKinds; every kind is compared, with no
// early stop.
bool isKindName(std::string_view key) {
  bool found = false;
  forEachSlotKind(
      [&]<class Kind>(std::type_identity<Kind>) { found = found || key == Kind::kTypeName; });
  return found;
}

// Prefix of each refusal message, so a bad fourth element reads "[3]: ...".
std::string placeOf(std::size_t index) { return "[" + std::to_string(index) + "]"; }

}  // namespace

Json parse(std::string_view text) {
  Json value = parseJson(text);
  if (!value.is_array()) throw WrongRows("행의 목록(JSON 배열)이 아닙니다");
  return value;
}

std::string Codec<SlotContentsPtr>::write(const std::vector<SlotContentsPtr>& rows) {
  std::string text;
  JsonWriter out(&text, true);
  writeSlotList(rows, out);
  return text;
}

std::vector<SlotContentsPtr> Codec<SlotContentsPtr>::read(const Json& array) {
  std::vector<SlotContentsPtr> rows;
  rows.reserve(array.size());
  for (std::size_t i = 0; i < array.size(); ++i) {
    const Json& element = array[i];
    // Only the first member names the kind, as in the file; a record of an item list has none.
    const bool named = element.is_object() && !element.empty() && isKindName(element.begin().key());
    if (!named)
      throw WrongRows(placeOf(i) +
                      ": 종류의 키(\"accompany_contents\" 등)로 된 메인 컨텐츠가 아닙니다");
    rows.push_back(readSlotContents(element, placeOf(i)));
  }
  return rows;
}

std::string Codec<std::string>::write(const std::vector<std::string>& rows) {
  std::string text;
  JsonWriter out(&text, true);
  out.texts(rows);
  return text;
}

std::vector<std::string> Codec<std::string>::read(const Json& array) {
  std::vector<std::string> rows;
  rows.reserve(array.size());
  for (std::size_t i = 0; i < array.size(); ++i) {
    // A number or null is refused, so [1, "a"] fails at "[0]" before "a" is read.
    if (!array[i].is_string()) throw WrongRows(placeOf(i) + ": 텍스트가 아닙니다");
    rows.push_back(array[i].get<std::string>());
  }
  return rows;
}

}  // namespace contents::rows
