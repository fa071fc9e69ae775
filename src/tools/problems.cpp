#include "tools/problems.h"

#include <QString>
#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "platform/media_file.h"

namespace tools {

namespace {

bool isSeparator(char c) { return c == '/' || c == '\\'; }

bool isAbsolute(std::string_view name) {
  if (!name.empty() && isSeparator(name.front())) return true;
  const bool drive = name.size() >= 2 && name[1] == ':' &&
                     ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
  return drive;
}

// True when ".." parts lead above the folder that the name starts in.
bool climbsOut(std::string_view name) {
  int depth = 0;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = start;
    while (end < name.size() && !isSeparator(name[end])) ++end;
    const std::string_view part = name.substr(start, end - start);
    if (part == "..") {
      if (--depth < 0) return true;
    } else if (!part.empty() && part != ".") {
      ++depth;
    }
    start = end + 1;
  }
  return false;
}

// The extension, lower case, without the dot; "" for none.
std::string extensionOf(std::string_view name) {
  const std::size_t slash = name.find_last_of("/\\");
  const std::string_view file = slash == std::string_view::npos ? name : name.substr(slash + 1);
  const std::size_t dot = file.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return {};
  std::string extension(file.substr(dot + 1));
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : ", ") + word;
  return text;
}

}  // namespace

std::string mediaNameFault(std::string_view name) {
  if (isAbsolute(name)) return "컨텐츠 파일의 폴더를 기준으로 한 경로가 아닙니다";
  if (climbsOut(name)) return "컨텐츠 파일의 폴더 밖을 가리킵니다";
  if (name.find('\\') != std::string_view::npos) return "경로 구분자로 \\ 대신 / 를 써야 합니다";
  return {};
}

std::vector<Problem> findProblems(const contents::Contents& document,
                                  const std::string& contentPath) {
  std::vector<Problem> problems;
  // Many fields name the same file: one look each.
  std::unordered_map<std::string, QString> missing;
  const auto add = [&](const Spot& spot, std::string description) {
    problems.push_back({spot, std::move(description)});
  };
  forEachValue(document, [&](const Value& value) {
    const ShownField& field = *value.spot.field;
    if (field.kind == ValueKind::StayTime) {
      if (value.number <= 0)
        add(value.spot, "대기시간이 0 이하입니다: " + std::to_string(value.number));
      return true;
    }
    const std::string& text = *value.text;
    if (text.empty()) {
      if (field.required) add(value.spot, "필수 항목이 비어 있습니다");
      return true;
    }
    if (field.kind != ValueKind::Media) return true;
    if (const std::string fault = mediaNameFault(text); !fault.empty()) {
      add(value.spot, fault + ": " + text);
      return true;
    }
    const auto& allowed = *field.extensions;
    if (std::find(allowed.begin(), allowed.end(), extensionOf(text)) == allowed.end()) {
      add(value.spot, "이 항목에는 " + joined(allowed) + " 파일만 쓸 수 있습니다: " + text);
    }
    if (contentPath.empty()) return true;
    auto found = missing.find(text);
    if (found == missing.end()) {
      const MediaFile file = findMedia(contentPath, text);
      found = missing.emplace(text, file.missing() ? file.fullPath : QString()).first;
    }
    if (!found->second.isEmpty())
      add(value.spot, "파일이 없습니다: " + found->second.toStdString());
    return true;
  });
  return problems;
}

}  // namespace tools
