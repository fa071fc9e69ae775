#include "contents/json_text.h"

#include <algorithm>
#include <limits>

template class nlohmann::basic_json<nlohmann::ordered_map>;

namespace contents {
namespace {

// Nesting depth of the text, counted without parsing so that an absurd file is refused before
// the parser builds it. Brackets inside strings do not count.
int nestingDepth(std::string_view text) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) deepest = depth;
      if (deepest > kMaxJsonDepth) return deepest;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

// nlohmann's message without its "[json.exception.parse_error.101] " tag and the "parse error at
// line 3, column 0: " that follows it, whose position points past a line break where the fault
// lies at a line end.
std::string reason(const char* what) {
  std::string message = what;
  if (const auto tag = message.find("] "); tag != std::string::npos && message.front() == '[') {
    message.erase(0, tag + 2);
  }
  if (message.starts_with("parse error")) {
    if (const auto colon = message.find(": "); colon != std::string::npos) {
      message.erase(0, colon + 2);
    }
  }
  return message;
}

// Where the parser stops on a text that it refuses without telling the place: a number too large
// for a double throws from inside the parser with nothing but the number.
struct FaultLocator : nlohmann::json_sax<Json> {
  std::size_t offset = 0;
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t position, const std::string& token,
                   const nlohmann::detail::exception&) override {
    // The position is just past the token.
    offset = position - std::min(position, token.size());
    return false;
  }
};

// "line L, column C" of the character at `offset`, counting columns in characters.
std::string position(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string describe(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::string:
      return "text";
    case Json::value_t::number_integer:
      return "an integer";
    case Json::value_t::number_unsigned:
      return value.get<std::uint64_t>() >
                     static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                 ? "an integer beyond 64 bits"
                 : "an integer";
    case Json::value_t::number_float:
      return "a number with a fraction or an exponent";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::array:
      return "a list";
    default:
      return "binary data";
  }
}

bool isInt64(const Json& value) {
  return value.is_number_integer() &&
         !(value.is_number_unsigned() &&
           value.get<std::uint64_t>() >
               static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()));
}

std::string dump(const Json& value, int indent) {
  // Strings come from valid UTF-8 (the reader or the UI); replace guards the writer anyway,
  // so that a save can never fail half-way through encoding.
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

Json parseJson(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  // The parser takes a NUL for the end of the input and skips a byte order mark of its own, so
  // either would let it drop or pass over what follows.
  if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
    throw ReadError("Invalid JSON at " + position(text, nul) + ": NUL byte");
  }
  if (text.starts_with(kByteOrderMark)) {
    throw ReadError("Invalid JSON at " + position(text, 0) + ": a second byte order mark");
  }
  if (nestingDepth(text) > kMaxJsonDepth) {
    throw ReadError("The JSON text is nested more than " + std::to_string(kMaxJsonDepth) +
                    " levels deep.");
  }
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& e) {
    // e.byte counts from 1 and names the last character read, where the fault showed.
    throw ReadError("Invalid JSON at " + position(text, e.byte == 0 ? 0 : e.byte - 1) + ": " +
                    reason(e.what()));
  } catch (const Json::exception& e) {
    FaultLocator locator;
    Json::sax_parse(text, &locator);
    throw ReadError("Invalid JSON at " + position(text, locator.offset) + ": " + reason(e.what()));
  }
}

std::string indentedText(const Json& value) { return dump(value, 2); }

std::string compactText(const Json& value) { return dump(value, -1); }

ObjectReader::ObjectReader(const Json& value, std::string where)
    : value_(value), where_(std::move(where)) {
  if (!value_.is_object()) fail(where_.empty() ? "document" : where_, "an object", value_);
}

std::string ObjectReader::pathOf(std::string_view key) const {
  if (where_.empty()) return std::string(key);
  return where_ + "." + std::string(key);
}

void ObjectReader::fail(const std::string& path, std::string_view expected, const Json& found) {
  throw ReadError(path + ": expected " + std::string(expected) + ", found " + describe(found));
}

const Json* ObjectReader::member(const char* key) const {
  const auto it = value_.find(key);
  if (it == value_.end() || it->is_null()) return nullptr;
  return &*it;
}

std::optional<std::string> ObjectReader::optionalText(const char* key) const {
  const Json* found = member(key);
  if (found == nullptr) return std::nullopt;
  if (!found->is_string()) fail(pathOf(key), "text", *found);
  return found->get<std::string>();
}

std::string ObjectReader::text(const char* key) const { return optionalText(key).value_or(""); }

std::int64_t ObjectReader::integer(const char* key, std::int64_t fallback) const {
  const Json* found = member(key);
  if (found == nullptr) return fallback;
  if (isInt64(*found)) {
    return found->get<std::int64_t>();
  }
  fail(pathOf(key), "an integer", *found);
}

const Json* ObjectReader::list(const char* key) const {
  const Json* found = member(key);
  if (found != nullptr && !found->is_array()) fail(pathOf(key), "a list", *found);
  return found;
}

std::vector<std::string> ObjectReader::texts(const char* key) const {
  std::vector<std::string> result;
  const Json* items = list(key);
  if (items == nullptr) return result;
  result.reserve(items->size());
  for (std::size_t i = 0; i < items->size(); ++i) {
    const Json& item = (*items)[i];
    if (!item.is_string()) fail(pathOf(key) + "[" + std::to_string(i) + "]", "text", item);
    result.push_back(item.get<std::string>());
  }
  return result;
}

const Json* ObjectReader::object(const char* key) const {
  const Json* found = member(key);
  if (found != nullptr && !found->is_object()) fail(pathOf(key), "an object", *found);
  return found;
}

}  // namespace contents
