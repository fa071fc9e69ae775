#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "contents/json_text.h"
#include "contents/record.h"
#include "contents/slot_contents.h"

// Rows of a list as JSON text, for moving them between lists, windows and text editors: an array
// of the rows exactly as the content file writes them (slot contents as the slot list's
// `{"kind": {...}}` objects, texts as strings), and read back by the file's own reader.
namespace contents::rows {

// Text that is JSON but not rows of the list at hand: a row of another kind, or not a list of
// rows at all. Its message is the operator's, in Korean; the reader's own faults (syntax, types)
// stay plain ReadErrors, worded as when a file is opened.
class WrongRows : public ReadError {
 public:
  using ReadError::ReadError;
};

// The JSON tree of rows' text, checked as the file's text is (byte order mark, NUL, nesting,
// syntax); anything but an array is WrongRows.
Json parse(std::string_view text);

// The array's element `index` as a row of record `R`: an object all of whose members are members
// of R, which tells R from the records of the other lists.
template <class R>
void checkMembers(const Json& element, std::size_t index) {
  const std::string where = "[" + std::to_string(index) + "]";
  if (!element.is_object()) throw WrongRows(where + ": 항목(JSON 객체)이 아닙니다");
  for (const auto& member : element.items()) {
    bool known = false;
    record::forEachField<R>([&](const auto& f) {
      known = known || member.key() == f.key || (!f.olderKey.empty() && member.key() == f.olderKey);
    });
    if (!known)
      throw WrongRows(where + ": \"" + member.key() + "\"은(는) 이 목록의 항목에 없는 키입니다");
  }
}

// How the rows of a list of T are written and read back.
template <class T>
struct Codec;

// Records of one kind.
template <class R>
struct Codec<std::shared_ptr<const R>> {
  static std::string write(const std::vector<std::shared_ptr<const R>>& rows) {
    std::string text;
    JsonWriter out(&text, true);
    out.beginArray();
    for (const auto& row : rows) record::write(*row, out);
    out.endArray();
    return text;
  }
  static std::vector<std::shared_ptr<const R>> read(const Json& array) {
    std::vector<std::shared_ptr<const R>> rows;
    rows.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
      checkMembers<R>(array[i], i);
      rows.push_back(record::fromTree<R>(array[i], "[" + std::to_string(i) + "]"));
    }
    return rows;
  }
};

// Slot contents of any kind, each named by its kind's key.
template <>
struct Codec<SlotContentsPtr> {
  static std::string write(const std::vector<SlotContentsPtr>& rows);
  static std::vector<SlotContentsPtr> read(const Json& array);
};

// Texts: strings.
template <>
struct Codec<std::string> {
  static std::string write(const std::vector<std::string>& rows);
  static std::vector<std::string> read(const Json& array);
};

}  // namespace contents::rows
