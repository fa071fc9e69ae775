#include "contents/utf8.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(Utf8, WellFormedSequencesOnlyAtTheirEdges) {
  const struct Case {
    std::string bytes;
    bool valid;
  } cases[] = {
      {"", true},
      {"plain ASCII, longer than eight bytes", true},
      {std::string("\x00\x7f", 2), true},
      {"\xC2\x80 \xDF\xBF", true},                  // U+0080, U+07FF
      {"\xE0\xA0\x80 \xEF\xBF\xBF", true},          // U+0800, U+FFFF
      {"\xED\x9F\xBF \xEE\x80\x80", true},          // around the surrogates
      {"\xF0\x90\x80\x80 \xF4\x8F\xBF\xBF", true},  // U+10000, U+10FFFF
      {"한국어 텍스트와 ASCII가 섞인 문장입니다.", true},
      {"\x80", false},              // continuation byte alone
      {"\xC0\x80", false},          // overlong NUL
      {"\xC1\xBF", false},          // overlong
      {"\xE0\x9F\xBF", false},      // overlong
      {"\xF0\x8F\xBF\xBF", false},  // overlong
      {"\xED\xA0\x80", false},      // surrogate
      {"\xED\xBF\xBF", false},      // surrogate
      {"\xF4\x90\x80\x80", false},  // above U+10FFFF
      {"\xF5\x80\x80\x80", false},
      {"\xFE", false},
      {"\xFF", false},
      {"\xC2", false},                             // cut off
      {"\xE0\xA0", false},                         // cut off
      {"\xF0\x90\x80", false},                     // cut off
      {"\xC2\x41", false},                         // ASCII in the middle of a sequence
      {"\xE1\x80\xC0", false},                     // a lead byte in the middle of a sequence
      {"twelve bytes\xFF after ASCII", false},     // past the eight-byte steps
      {std::string(64, 'a') + "\xEA\xB0", false},  // cut off after a long ASCII run
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utf8::valid(c.bytes), c.valid) << testing::PrintToString(c.bytes);
  }
}

TEST(Utf8, PlainJsonBytesFindEveryByteThatNeedsCare) {
  // One byte that needs care at each of the eight places among bytes that need none.
  for (const unsigned char special : {'"', '\\', '\0', '\x1f', '\x80', '\xff'}) {
    for (int at = 0; at < 8; ++at) {
      char bytes[9] = "abcdefgh";
      bytes[at] = static_cast<char>(special);
      std::uint64_t word;
      std::memcpy(&word, bytes, 8);
      EXPECT_FALSE(utf8::plainJsonBytes(word)) << int(special) << " at " << at;
    }
  }
  for (const char* bytes :
       {"abcdefgh", "  !#[]~\x7f", "/0123456", "\x20\x21\x23\x5b\x5d\x7e\x7f "}) {
    std::uint64_t word;
    std::memcpy(&word, bytes, 8);
    EXPECT_TRUE(utf8::plainJsonBytes(word)) << bytes;
  }
}

TEST(Utf8, ShownTextEscapesWhatHidesOrFakesTheLine) {
  const struct Case {
    std::string text;
    std::string shown;
    bool hidden;
  } cases[] = {
      {"img/안내 데스크.png", "img/안내 데스크.png", false},
      {std::string("a\0b.png", 7), "a\\u0000b.png", true},
      {"a\nb\r\tc\x1b\x7f", "a\\nb\\r\\tc\\u001B\\u007F", true},
      {"\xE2\x80\xAEgnp.exe", "<U+202E>gnp.exe", true},  // right-to-left override
      {"a\xC2\x85"
       "b\xE2\x80\xA8"
       "c",
       "a<U+0085>b<U+2028>c", true},                             // C1 NEL, line separator
      {"\xE2\x81\xA6x\xE2\x81\xA9", "<U+2066>x<U+2069>", true},  // isolates
      {"\xE3\x80\x80", "\xE3\x80\x80", false},                   // ideographic space is text
      {"bad\xFF", "bad<0xFF>", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utf8::shown(c.text), c.shown) << testing::PrintToString(c.text);
    EXPECT_EQ(utf8::hasHiddenCharacters(c.text), c.hidden) << testing::PrintToString(c.text);
  }
}
