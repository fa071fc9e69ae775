/*
 * Builds JSON text one token at a time. put() either appends to the target string or only counts
 * bytes, and beforeValue() and key() place the commas and, in the indented form, the new lines.
 * One set of state serves every nesting level: depth_ sets the indent, first_ says the innermost
 * container is still empty, and afterKey_ keeps a member's value from getting its own separator.
 * Calls must nest as in JSON, with key() before each value of an object.
 */
#include "contents/json_writer.h"

#include <charconv>
#include <cstring>
#include <nlohmann/json.hpp>

#include "contents/utf8.h"

namespace contents {
namespace {

// The escape of an ASCII byte, or "" when it stands as it is.
std::string_view escapeOf(unsigned char c, char (&buffer)[6]) {
  switch (c) {
    case '"':
      return "\\\"";
    case '\\':
      return "\\\\";
    case '\b':
      return "\\b";
    case '\f':
      return "\\f";
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    default:
      if (c >= 0x20) return {};
      static constexpr char kHex[] = "0123456789abcdef";
      std::memcpy(buffer, "\\u00", 4);
      buffer[4] = kHex[c >> 4];
      buffer[5] = kHex[c & 0xF];
      return {buffer, 6};
  }
}

}  // namespace

void JsonWriter::put(char c) {
  if (out_ != nullptr) {
    out_->push_back(c);
  } else {
    ++measured_;
  }
}

void JsonWriter::put(std::string_view bytes) {
  if (out_ != nullptr) {
    out_->append(bytes);
  } else {
    measured_ += bytes.size();
  }
}

void JsonWriter::newLine() {
  if (out_ != nullptr) {
    out_->push_back('\n');
    out_->append(static_cast<std::size_t>(depth_) * 2, ' ');
  } else {
    // A new line plus two spaces per level: at depth 3 this counts 7 bytes.
    measured_ += 1 + static_cast<std::size_t>(depth_) * 2;
  }
}

void JsonWriter::beforeValue() {
  // key() has already put the comma and new line, so a member's value follows the colon directly;
  // a value at depth 0 gets nothing before it.
  if (afterKey_) {
    afterKey_ = false;
  } else if (depth_ > 0) {
    if (!first_) put(',');
    if (indented_) newLine();
  }
  first_ = false;
}

void JsonWriter::beginObject() {
  beforeValue();
  put('{');
  ++depth_;
  first_ = true;
}

void JsonWriter::endObject() {
  // The depth drops before the new line so the closing bracket lines up with the opening one; an
  // empty container gets no new line and stays "{}".
  --depth_;
  if (!first_ && indented_) newLine();
  put('}');
  // The container just closed was a member or element of the one around it.
  first_ = false;
}

void JsonWriter::beginArray() {
  beforeValue();
  put('[');
  ++depth_;
  first_ = true;
}

void JsonWriter::endArray() {
  --depth_;
  if (!first_ && indented_) newLine();
  put(']');
  first_ = false;
}

void JsonWriter::key(std::string_view name) {
  if (!first_) put(',');
  if (indented_) newLine();
  first_ = false;
  quoted(name);
  put(indented_ ? std::string_view(": ") : std::string_view(":"));
  afterKey_ = true;
}

void JsonWriter::text(std::string_view value) {
  beforeValue();
  quoted(value);
}

void JsonWriter::integer(std::int64_t value) {
  beforeValue();
  char digits[24];
  // 24 chars hold any int64; the longest, the minimum with its minus sign, is 20 bytes.
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  put(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
}

void JsonWriter::null() {
  beforeValue();
  put("null");
}

void JsonWriter::texts(const std::vector<std::string>& list) {
  beginArray();
  for (const auto& item : list) text(item);
  endArray();
}

void JsonWriter::quoted(std::string_view value) {
  if (out_ == nullptr) {
    measured_ += value.size() + 2;
    return;
  }
  std::string& out = *out_;
  // Where this text starts, so that invalid UTF-8 can take back the opening quote and everything
  // appended after it.
  const std::size_t mark = out.size();
  out.push_back('"');
  const auto* const begin = reinterpret_cast<const unsigned char*>(value.data());
  const auto* const end = begin + value.size();
  const auto* plain = begin;  // start of the bytes not yet appended
  const auto* p = begin;
  while (p != end) {
    // Eight bytes at a time while utf8::plainJsonBytes accepts the word; the byte loop below then
    // handles whatever stopped it.
    while (end - p >= 8) {
      std::uint64_t word;
      std::memcpy(&word, p, 8);
      if (!utf8::plainJsonBytes(word)) break;
      p += 8;
    }
    if (p == end) break;
    if (*p >= 0x80) {
      const std::size_t length = utf8::sequenceLength(p, end);
      if (length == 0) {
        // Not UTF-8: the tree's encoder decides how each bad byte is replaced. Records read from
        // a file never get here; only text put in by other means might.
        out.resize(mark);
        // dump() writes the whole quoted text, with bad bytes replaced and valid UTF-8 left
        // unescaped.
        out += nlohmann::json(std::string(value))
                   .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
      }
      p += length;
      continue;
    }
    char buffer[6];
    const std::string_view escape = escapeOf(*p, buffer);
    if (!escape.empty()) {
      // Flushes the run of unchanged bytes before the escape, so plain bytes are appended in one
      // call per run.
      out.append(reinterpret_cast<const char*>(plain), static_cast<std::size_t>(p - plain));
      out.append(escape);
      plain = p + 1;
    }
    ++p;
  }
  out.append(reinterpret_cast<const char*>(plain), static_cast<std::size_t>(end - plain));
  out.push_back('"');
}

}  // namespace contents
