#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "contents/json_cursor.h"
#include "contents/json_writer.h"

// Compiled once, in json_text.cpp: without this every file that touches a tree compiles the whole
// JSON library again.
extern template class nlohmann::basic_json<nlohmann::ordered_map>;

namespace contents {

using Json = nlohmann::ordered_json;

// The one failure of reading a content file. `what()` is the text that the error dialog shows.
class ReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Decodes JSON text. A leading UTF-8 byte order mark is skipped. Throws ReadError with the line
// and column of a syntax error, or when the nesting is too deep to handle safely.
Json parseJson(std::string_view text);

// The file's form: two spaces a level, "{}" and "[]" for empty containers, UTF-8 unescaped,
// no line break at the end.
std::string indentedText(const Json& value);
// The same encoder without any whitespace: compared and kept in memory, never written.
std::string compactText(const Json& value);

// Reads the members of one JSON object and names the JSON path of every fault it finds, for
// example "slot_list[2].accompany_contents.place_list[0].stay_sec: expected an integer, found
// text".
class ObjectReader {
 public:
  // `where` is the JSON path of `value` ("" for the top level). Throws unless `value` is an object.
  ObjectReader(const Json& value, std::string where);

  // Text member; missing or null gives "".
  std::string text(const char* key) const;
  // Like text(), but missing or null gives nullopt so that the caller can fall back.
  std::optional<std::string> optionalText(const char* key) const;
  // Integer member (signed 64-bit, no fraction or exponent); missing or null gives `fallback`.
  std::int64_t integer(const char* key, std::int64_t fallback) const;
  // List of texts; missing or null gives an empty list.
  std::vector<std::string> texts(const char* key) const;
  // Object member; missing or null gives nullptr.
  const Json* object(const char* key) const;
  // List member; missing or null gives nullptr.
  const Json* list(const char* key) const;

  const Json& value() const { return value_; }
  // JSON path of a member of this object.
  std::string pathOf(std::string_view key) const;

  [[noreturn]] static void fail(const std::string& path, std::string_view expected,
                                const Json& found);

 private:
  // The member's value, or nullptr when it is missing or null.
  const Json* member(const char* key) const;

  const Json& value_;
  std::string where_;
};

// "Do these give the same compact text?", answered without encoding: records are immutable, so a
// shared pointer is the same text, and otherwise the fields are compared one by one.
inline bool sameJson(const std::string& a, const std::string& b) { return a == b; }
inline bool sameJson(std::int64_t a, std::int64_t b) { return a == b; }
template <class T>
bool sameJson(const std::shared_ptr<const T>& a, const std::shared_ptr<const T>& b) {
  if (a == b) return true;
  if (a == nullptr || b == nullptr) return false;
  return a->sameJson(*b);
}
template <class T>
bool sameJson(const std::vector<T>& a, const std::vector<T>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!sameJson(a[i], b[i])) return false;
  }
  return true;
}

}  // namespace contents
