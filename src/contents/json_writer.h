#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace contents {

// Writes JSON text straight from the records into one string, in either of the document's two
// forms, byte for byte as the tree's dump(2) and dump() write them (UTF-8 unescaped, invalid UTF-8
// replaced by U+FFFD). Without a string it only adds up the size, so that the string can be given
// its room once.
class JsonWriter {
 public:
  // `out` nullptr: measure only (texts counted without their escapes).
  JsonWriter(std::string* out, bool indented) : out_(out), indented_(indented) {}

  void beginObject();
  void endObject();
  void beginArray();
  void endArray();
  // A member's key; its value follows.
  void key(std::string_view name);
  void text(std::string_view value);
  void integer(std::int64_t value);
  void null();
  void texts(const std::vector<std::string>& list);

  // Bytes written, or counted when measuring.
  std::size_t size() const { return out_ != nullptr ? out_->size() : measured_; }

 private:
  void put(char c);
  void put(std::string_view bytes);
  void quoted(std::string_view value);
  // Before a value: in a list, the separator and the new line of an element.
  void beforeValue();
  void newLine();

  std::string* out_;
  bool indented_;
  std::size_t measured_ = 0;
  int depth_ = 0;
  bool first_ = true;      // nothing written yet in the innermost container
  bool afterKey_ = false;  // the next value is a member's
};

}  // namespace contents
