#include "cubit/clipboard_rows.h"

#include "contents/utf8.h"
#include "platform/files.h"

namespace clipboard_rows {

std::string refusedText(std::string_view text) {
  // The limits of a content file's text: rows that could not be saved and read again do not come
  // in either.
  if (static_cast<std::int64_t>(text.size()) > files::kMaxTextSize) {
    return "붙여넣을 수 없습니다: 클립보드의 텍스트가 너무 큽니다 (" +
           std::to_string(files::kMaxTextSize >> 20) + "MB 초과).";
  }
  if (!utf8::valid(text))
    return "붙여넣을 수 없습니다: 클립보드의 텍스트가 UTF-8 텍스트가 아닙니다.";
  return {};
}

std::string refusal(const std::exception& fault) {
  const bool wrongKind = dynamic_cast<const contents::rows::WrongRows*>(&fault) != nullptr;
  return std::string(wrongKind ? "붙여넣을 수 없습니다: 클립보드의 내용은 이 목록에 넣을 수 있는 "
                                 "항목이 아닙니다."
                               : "붙여넣을 수 없습니다: 클립보드의 내용을 읽을 수 없습니다.") +
         "\n" + utf8::shown(fault.what());
}

std::vector<std::string> lines(std::string_view text) {
  std::vector<std::string> result;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    // A blank line separates; it names nothing.
    if (line.find_first_not_of(" \t") != std::string_view::npos) result.emplace_back(line);
  }
  return result;
}

bool looksLikeArray(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return false;
  // A byte order mark before the array, as a file may have.
  std::string_view trimmed = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  if (trimmed.starts_with("\xEF\xBB\xBF")) trimmed.remove_prefix(3);
  return trimmed.starts_with('[') && trimmed.ends_with(']');
}

}  // namespace clipboard_rows
