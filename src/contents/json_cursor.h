#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace contents {

// Both readers refuse the same texts: nesting far deeper than any content file, far below what
// the encoder's recursion can take.
inline constexpr int kMaxJsonDepth = 512;
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Reads JSON text token by token, straight into the records, without building a tree. It is never
// more lenient than parseJson: every value, also one under an unknown key, is checked as strictly.
// It gives up (throws Refused) at a fault and at anything it leaves to the tree reader, which then
// reads the text again and names the fault. So it has no messages of its own.
class JsonCursor {
 public:
  struct Refused {};

  // A leading UTF-8 byte order mark is skipped.
  explicit JsonCursor(std::string_view text);

  // Calls `member(key)` for each member of the object at the cursor, in the order of the text;
  // `member` must read or skip the value. The key is valid until the value is read.
  template <class F>
  void members(F&& member);
  // Calls `element()` for each element of the list at the cursor; it must read or skip it.
  template <class F>
  void elements(F&& element);

  // True, and the null read, when the value at the cursor is null.
  bool null();
  // Text value; null gives "".
  void text(std::string& out);
  // Integer that fits in 64 bits, written without fraction or exponent; null gives `fallback`.
  std::int64_t integer(std::int64_t fallback);
  // List of texts; null gives an empty list.
  void texts(std::vector<std::string>& out);
  // Checks the value at the cursor and passes over it.
  void skip();
  // Checks that nothing but white space follows the document.
  void end();

  [[noreturn]] static void refuse() { throw Refused{}; }

 private:
  void beginObject();
  // False at the end of the object; otherwise the key is in `key_` and the cursor at its value.
  bool nextMember();
  void beginArray();
  // False at the end of the list; otherwise the cursor is at the next element.
  bool nextElement();
  void leave();

  char peek();  // next byte after white space; refuses at the end of the text
  void expect(char c);
  void literal(std::string_view word);
  // A string token: its text without quotes, escapes undone (in `scratch`) where it has any.
  std::string_view string(std::string& scratch);
  void number();

  const char* p_;
  const char* end_;
  int depth_ = 0;
  bool first_ = false;  // no member or element read yet in the innermost container
  std::string_view key_;
  std::string keyScratch_;
  std::string textScratch_;
};

template <class F>
void JsonCursor::members(F&& member) {
  beginObject();
  while (nextMember()) member(key_);
}

template <class F>
void JsonCursor::elements(F&& element) {
  beginArray();
  while (nextElement()) element();
}

}  // namespace contents
