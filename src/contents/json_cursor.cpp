#include "contents/json_cursor.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "contents/utf8.h"

namespace contents {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void appendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The four hexadecimal digits of a \u escape at `p`.
std::uint32_t hex4(const char* p, const char* end) {
  if (end - p < 4) JsonCursor::refuse();
  std::uint32_t code = 0;
  for (int i = 0; i < 4; ++i) {
    const int digit = hexValue(p[i]);
    if (digit < 0) JsonCursor::refuse();
    code = code * 16 + static_cast<std::uint32_t>(digit);
  }
  return code;
}

// Undoes the escapes of a string's body, which has been checked for everything but the escapes.
void unescape(std::string_view body, std::string& out) {
  out.clear();
  const char* p = body.data();
  const char* const end = p + body.size();
  while (p != end) {
    const char* const backslash = static_cast<const char*>(std::memchr(p, '\\', end - p));
    if (backslash == nullptr) {
      out.append(p, end);
      return;
    }
    out.append(p, backslash);
    p = backslash + 1;
    // The scan that found the string's end passed over the escaped byte, so one is there.
    switch (*p++) {
      case '"':
        out += '"';
        break;
      case '\\':
        out += '\\';
        break;
      case '/':
        out += '/';
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'u': {
        std::uint32_t code = hex4(p, end);
        p += 4;
        if (code >= 0xDC00 && code <= 0xDFFF) JsonCursor::refuse();
        if (code >= 0xD800 && code <= 0xDBFF) {
          // A high surrogate counts only with the low one right after it.
          if (end - p < 6 || p[0] != '\\' || p[1] != 'u') JsonCursor::refuse();
          const std::uint32_t low = hex4(p + 2, end);
          if (low < 0xDC00 || low > 0xDFFF) JsonCursor::refuse();
          p += 6;
          code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(out, code);
        break;
      }
      default:
        JsonCursor::refuse();
    }
  }
}

}  // namespace

JsonCursor::JsonCursor(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {
  if (text.starts_with(kByteOrderMark)) p_ += kByteOrderMark.size();
}

char JsonCursor::peek() {
  while (p_ != end_) {
    const char c = *p_;
    if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return c;
    ++p_;
  }
  refuse();
}

void JsonCursor::expect(char c) {
  if (peek() != c) refuse();
  ++p_;
}

void JsonCursor::literal(std::string_view word) {
  if (static_cast<std::size_t>(end_ - p_) < word.size() ||
      std::memcmp(p_, word.data(), word.size()) != 0) {
    refuse();
  }
  p_ += word.size();
}

void JsonCursor::beginObject() {
  expect('{');
  if (++depth_ > kMaxJsonDepth) refuse();
  first_ = true;
}

bool JsonCursor::nextMember() {
  char c = peek();
  if (c == '}') {
    ++p_;
    leave();
    return false;
  }
  if (!first_) {
    if (c != ',') refuse();
    ++p_;
    c = peek();
  }
  if (c != '"') refuse();
  key_ = string(keyScratch_);
  expect(':');
  first_ = false;
  return true;
}

void JsonCursor::beginArray() {
  expect('[');
  if (++depth_ > kMaxJsonDepth) refuse();
  first_ = true;
}

bool JsonCursor::nextElement() {
  const char c = peek();
  if (c == ']') {
    ++p_;
    leave();
    return false;
  }
  if (!first_) {
    if (c != ',') refuse();
    ++p_;
  }
  first_ = false;
  return true;
}

void JsonCursor::leave() {
  --depth_;
  // The container just closed was a member or element of the one around it.
  first_ = false;
}

std::string_view JsonCursor::string(std::string& scratch) {
  // The cursor is at the opening quote.
  const char* const begin = ++p_;
  const char* p = begin;
  bool escaped = false;
  for (;;) {
    while (end_ - p >= 8) {
      std::uint64_t word;
      std::memcpy(&word, p, 8);
      if (!utf8::plainJsonBytes(word)) break;
      p += 8;
    }
    if (p == end_) refuse();
    const auto c = static_cast<unsigned char>(*p);
    if (c == '"') break;
    if (c == '\\') {
      escaped = true;
      // The escape itself is checked by unescape(); here only the byte after it is passed over,
      // so that an escaped quote does not end the string.
      if (end_ - p < 2) refuse();
      p += 2;
    } else if (c < 0x20) {
      refuse();
    } else if (c < 0x80) {
      ++p;
    } else {
      const std::size_t length = utf8::sequenceLength(reinterpret_cast<const unsigned char*>(p),
                                                      reinterpret_cast<const unsigned char*>(end_));
      if (length == 0) refuse();
      p += length;
    }
  }
  p_ = p + 1;
  const std::string_view body(begin, static_cast<std::size_t>(p - begin));
  if (!escaped) return body;
  unescape(body, scratch);
  return scratch;
}

void JsonCursor::number() {
  // The grammar of a JSON number; its value is looked at by the callers.
  const char* p = p_;
  if (p != end_ && *p == '-') ++p;
  if (p == end_) refuse();
  if (*p == '0') {
    ++p;
  } else if (*p >= '1' && *p <= '9') {
    while (p != end_ && isDigit(*p)) ++p;
  } else {
    refuse();
  }
  if (p != end_ && *p == '.') {
    ++p;
    if (p == end_ || !isDigit(*p)) refuse();
    while (p != end_ && isDigit(*p)) ++p;
  }
  if (p != end_ && (*p == 'e' || *p == 'E')) {
    ++p;
    if (p != end_ && (*p == '+' || *p == '-')) ++p;
    if (p == end_ || !isDigit(*p)) refuse();
    while (p != end_ && isDigit(*p)) ++p;
  }
  p_ = p;
}

bool JsonCursor::null() {
  if (peek() != 'n') return false;
  literal("null");
  return true;
}

void JsonCursor::text(std::string& out) {
  const char c = peek();
  if (c == '"') {
    out = string(textScratch_);
  } else if (c == 'n') {
    literal("null");
    out.clear();
  } else {
    refuse();
  }
}

std::int64_t JsonCursor::integer(std::int64_t fallback) {
  if (null()) return fallback;
  const char* const begin = p_;
  number();
  std::int64_t value = 0;
  // Only plain digits: a fraction or an exponent makes a number that is not an integer, and one
  // beyond 64 bits is left to the tree reader as well, which tells why.
  const auto [end, error] = std::from_chars(begin, p_, value);
  if (error != std::errc() || end != p_) refuse();
  return value;
}

void JsonCursor::texts(std::vector<std::string>& out) {
  out.clear();
  if (null()) return;
  elements([&] {
    if (peek() != '"') refuse();
    out.emplace_back(string(textScratch_));
  });
}

void JsonCursor::skip() {
  switch (peek()) {
    case '{':
      members([&](std::string_view) { skip(); });
      break;
    case '[':
      elements([&] { skip(); });
      break;
    case '"':
      string(textScratch_);
      break;
    case 't':
      literal("true");
      break;
    case 'f':
      literal("false");
      break;
    case 'n':
      literal("null");
      break;
    default: {
      const char* const begin = p_;
      number();
      // The tree reader turns an integer beyond 64 bits into a floating-point number and fails on
      // one too large for that; such rare texts are left to it.
      double value = 0;
      const auto [end, error] = std::from_chars(begin, p_, value);
      if (error != std::errc() || end != p_ || !std::isfinite(value)) refuse();
    }
  }
}

void JsonCursor::end() {
  while (p_ != end_) {
    const char c = *p_++;
    if (c != ' ' && c != '\n' && c != '\r' && c != '\t') refuse();
  }
}

}  // namespace contents
