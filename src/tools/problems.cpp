#include "tools/problems.h"

#include <QDir>
#include <QHash>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cctype>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "contents/utf8.h"
#include "media/media_check.h"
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

// Calls `visit` with each part of `name` between separators, empty ones included.
template <typename Visit>
void forEachPart(std::string_view name, Visit visit) {
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = start;
    while (end < name.size() && !isSeparator(name[end])) ++end;
    visit(name.substr(start, end - start));
    start = end + 1;
  }
}

// True when ".." parts lead above the folder that the name starts in.
bool climbsOut(std::string_view name) {
  int depth = 0;
  bool out = false;
  forEachPart(name, [&](std::string_view part) {
    if (part == "..") {
      out = out || --depth < 0;
    } else if (!part.empty() && part != ".") {
      ++depth;
    }
  });
  return out;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, with any extension ("con.png").
bool isReserved(std::string_view part) {
  const std::string_view base = part.substr(0, part.find('.'));
  if (base.size() != 3 && base.size() != 4) return false;
  for (const char* word : {"con", "prn", "aux", "nul"})
    if (equalsIgnoringCase(base, word)) return true;
  return base.size() == 4 && base[3] >= '1' && base[3] <= '9' &&
         (equalsIgnoringCase(base.substr(0, 3), "com") ||
          equalsIgnoringCase(base.substr(0, 3), "lpt"));
}

// Why a FAT or exFAT stick cannot hold the parts of `name`; "" when it can.
std::string stickFault(std::string_view name) {
  // One pass: find_first_of would search the seven characters for every byte of the name.
  const auto unwritable = [](char c) {
    return c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|';
  };
  if (std::any_of(name.begin(), name.end(), unwritable))
    return "USB 메모리에 쓸 수 없는 문자(: * ? \" < > |)가 있습니다";
  std::string fault;
  forEachPart(name, [&](std::string_view part) {
    if (!fault.empty() || part.empty() || part == "." || part == "..") return;
    if (part.back() == '.' || part.back() == ' ')
      fault = "점이나 공백으로 끝나는 이름은 USB 메모리에 쓸 수 없습니다";
    else if (isReserved(part))
      fault = "CON, NUL 같은 예약된 이름은 USB 메모리에 쓸 수 없습니다";
  });
  return fault;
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

// True when `text` is empty or white space only, U+3000 and the other Unicode spaces included.
bool blank(const std::string& text) {
  if (text.empty()) return true;
  // Nearly every text starts with a letter: its first character settles it without a copy.
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t length = utf8::sequenceLength(p, p + text.size());
  if (length == 0) return false;
  char32_t first = length == 1 ? p[0] : p[0] & (0x7f >> length);
  for (std::size_t i = 1; i < length; ++i) first = (first << 6) | (p[i] & 0x3f);
  return QChar::isSpace(first) && QString::fromStdString(text).trimmed().isEmpty();
}

// A name of a case clash and the real path of its file.
struct Clashing {
  std::string name;
  QString file;
};

// The groups of `names` (distinct) that clash in letter case; see caseClashes.
std::vector<std::vector<Clashing>> clashesOf(const std::vector<const std::string*>& names,
                                             MediaFinder& finder) {
  // A stick folds the case of every part alike, so the whole cleaned name is folded at once.
  QHash<QString, std::vector<const std::string*>> byKey;
  QStringList shared;  // the keys of more than one name, in the order of `names`
  for (const std::string* name : names) {
    const QString key = QDir::cleanPath(QString::fromStdString(*name)).toCaseFolded();
    auto& same = byKey[key];
    same.push_back(name);
    if (same.size() == 2) shared.push_back(key);
  }
  std::vector<std::vector<Clashing>> groups;
  for (const QString& key : shared) {
    std::vector<Clashing> group;
    bool different = false;
    for (const std::string* name : byKey[key]) {
      const MediaFile file = finder.find(*name);
      if (!file.exists || file.outside) continue;
      different = different || (!group.empty() && file.realPath != group.front().file);
      group.push_back({*name, file.realPath});
    }
    if (different) groups.push_back(std::move(group));
  }
  return groups;
}

}  // namespace

std::string mediaNameFault(std::string_view name) {
  if (hasControlCharacter(name)) return "제어 문자가 들어 있습니다";
  if (isAbsolute(name)) return "컨텐츠 파일의 폴더를 기준으로 한 경로가 아닙니다";
  if (climbsOut(name)) return "컨텐츠 파일의 폴더 밖을 가리킵니다";
  if (name.find('\\') != std::string_view::npos) return "경로 구분자로 \\ 대신 / 를 써야 합니다";
  return stickFault(name);
}

std::vector<std::vector<std::string>> caseClashes(const std::vector<std::string>& names,
                                                  const std::string& contentPath) {
  if (contentPath.empty()) return {};
  std::vector<const std::string*> distinct;
  std::unordered_set<std::string_view> seen;
  for (const std::string& name : names)
    if (seen.insert(name).second) distinct.push_back(&name);
  MediaFinder finder(contentPath);
  std::vector<std::vector<std::string>> groups;
  for (const auto& clashes : clashesOf(distinct, finder)) {
    auto& group = groups.emplace_back();
    for (const Clashing& clash : clashes) group.push_back(clash.name);
  }
  return groups;
}

std::vector<Problem> findProblems(const contents::Contents& document,
                                  const std::string& contentPath) {
  std::vector<Problem> problems;
  MediaFinder finder(contentPath);
  // Many fields name the same file: one look each. The description of its fault, "" for none.
  std::unordered_map<std::string, std::string> looked;
  std::vector<const std::string*> usable;  // in the order first named
  const auto add = [&](const Spot& spot, std::string description) {
    problems.push_back({spot, std::move(description)});
  };
  forEachValue(document, [&](const Value& value) {
    const ShownField& field = *value.spot.field;
    if (field.kind == ValueKind::StayTime) {
      if (value.number <= 0)
        add(value.spot, "대기시간이 0 이하입니다: " + std::to_string(value.number));
      else if (value.number > std::numeric_limits<std::int32_t>::max())
        add(value.spot, "대기시간이 너무 큽니다: " + std::to_string(value.number));
      return true;
    }
    const std::string& text = *value.text;
    if (field.required && blank(text)) {
      add(value.spot, "필수 항목이 비어 있습니다");
      return true;
    }
    if (text.empty() || field.kind != ValueKind::Media) return true;
    if (const std::string fault = mediaNameFault(text); !fault.empty()) {
      add(value.spot, fault + ": " + utf8::shown(text));
      return true;
    }
    const auto& allowed = *field.extensions;
    if (std::find(allowed.begin(), allowed.end(), extensionOf(text)) == allowed.end()) {
      add(value.spot,
          "이 항목에는 " + joined(allowed) + " 파일만 쓸 수 있습니다: " + utf8::shown(text));
    }
    if (contentPath.empty()) return true;
    auto found = looked.find(text);
    if (found == looked.end()) {
      const MediaFile file = finder.find(text);
      const std::string path = utf8::shown(file.fullPath.toStdString());
      std::string fault;
      if (file.missing()) {
        fault = "파일이 없습니다: " + path;
      } else if (file.outside) {
        fault = file.outsideText().toStdString();
      } else if (std::string inside = media::inspect(file.fullPath).fault; !inside.empty()) {
        fault = std::move(inside) + ": " + path;
      }
      found = looked.emplace(text, std::move(fault)).first;
      // A file that cannot be shown still takes its name on the stick.
      if (file.exists && !file.outside) usable.push_back(&found->first);
    }
    if (!found->second.empty()) add(value.spot, found->second);
    return true;
  });

  const auto clashes = clashesOf(usable, finder);
  if (clashes.empty()) return problems;
  // Each place that names a clashing name gets its problem, after the others of its place.
  std::unordered_map<std::string_view, std::string> clashing;
  for (const auto& group : clashes) {
    for (const Clashing& clash : group) {
      std::vector<std::string> others;
      for (const Clashing& other : group)
        if (other.file != clash.file) others.push_back(utf8::shown(other.name));
      clashing.emplace(clash.name,
                       "대소문자만 다른 이름이 다른 파일을 가리킵니다: " + joined(others));
    }
  }
  std::vector<Problem> merged;
  merged.reserve(problems.size() + clashing.size());
  auto next = problems.begin();
  forEachValue(document, [&](const Value& value) {
    while (next != problems.end() && next->spot == value.spot) merged.push_back(std::move(*next++));
    if (value.text == nullptr || value.spot.field->kind != ValueKind::Media) return true;
    if (const auto found = clashing.find(*value.text); found != clashing.end())
      merged.push_back({value.spot, found->second});
    return true;
  });
  return merged;
}

}  // namespace tools
