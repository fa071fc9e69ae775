/*
 * Finds every case-insensitive occurrence of a query in a document's texts, walking them in
 * document order through forEachValue. When the query's non-ASCII characters have no case,
 * ByteSearch matches the UTF-8 bytes directly with an ASCII-folding Boyer-Moore-Horspool searcher
 * and converts byte offsets to UTF-16 units. Otherwise each text becomes a QString and is searched
 * with Qt's case-insensitive indexOf. Stay times, which have no text, are skipped, and a false
 * answer from `found` stops the search.
 */
#include "tools/find.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace tools {

namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// UTF-16 units of UTF-8 bytes: one per character, two beyond the basic plane.
int utf16Length(std::string_view bytes) {
  // Counts each byte that is not a continuation byte, plus one more for a four-byte lead: "가" (EA
  // B0 80) gives 1, while F0 9F 98 80 gives 2.
  int units = 0;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) ++units;
    if (byte >= 0xF0) ++units;
  }
  return units;
}

// True when the query's letters other than ASCII have no case (Korean has none): its UTF-8 bytes
// can then be matched directly, ASCII letters folded, with no text converted.
bool matchesAsBytes(const QString& query) {
  for (const QChar c : query) {
    if (c.unicode() >= 0x80 && (c.toLower() != c || c.toUpper() != c || c.toCaseFolded() != c))
      return false;
  }
  return true;
}

using Found = std::function<bool(const Match&)>;

class ByteSearch {
 public:
  explicit ByteSearch(const QString& query) : query_(query.toLower().toStdString()) {}
  // The searcher points into query_.
  ByteSearch(const ByteSearch&) = delete;
  ByteSearch& operator=(const ByteSearch&) = delete;

  bool operator()(const std::string& text, Match match, const Found& found) const {
    const std::string_view view(text);
    std::size_t from = 0;
    std::size_t counted = 0;  // bytes already counted in match.start
    match.start = 0;
    while (true) {
      const auto hit =
          std::search(view.begin() + static_cast<std::ptrdiff_t>(from), view.end(), searcher_);
      if (hit == view.end()) return true;
      const auto at = static_cast<std::size_t>(hit - view.begin());
      // Only the bytes since the previous hit are counted, so each byte is converted once. For
      // example, hits at bytes 3 and 9 count 0–3, then 3–9.
      match.start += utf16Length(view.substr(counted, at - counted));
      match.length = utf16Length(view.substr(at, query_.size()));
      counted = at;
      if (!found(match)) return false;
      // Resumes after the whole match, so hits never overlap: "aa" in "aaa" is found once.
      from = at + query_.size();
    }
  }

 private:
  struct Hash {
    std::size_t operator()(char c) const { return std::hash<char>{}(lowerAscii(c)); }
  };
  struct Same {
    bool operator()(char a, char b) const { return lowerAscii(a) == lowerAscii(b); }
  };
  std::string query_;
  // Declared after query_ so that the iterators it is built from point into an already constructed
  // string.
  std::boyer_moore_horspool_searcher<std::string::const_iterator, Hash, Same> searcher_{
      query_.begin(), query_.end()};
};

}  // namespace

bool findText(const contents::Contents& document, const QString& query, const Found& found) {
  if (query.isEmpty()) return true;
  if (matchesAsBytes(query)) {
    const ByteSearch search(query);
    return forEachValue(document, [&](const Value& value) {
      return value.text == nullptr || search(*value.text, {value.spot}, found);
    });
  }
  return forEachValue(document, [&](const Value& value) {
    if (value.text == nullptr) return true;
    const QString text = QString::fromStdString(*value.text);
    for (qsizetype at = text.indexOf(query, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(query, at + query.size(), Qt::CaseInsensitive)) {
      if (!found({value.spot, static_cast<int>(at), static_cast<int>(query.size())})) return false;
    }
    return true;
  });
}

}  // namespace tools
