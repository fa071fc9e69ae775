#include "tools/document_values.h"

#include <array>

#include "contents/utf8.h"
#include "screens/screen_table.h"

namespace tools {

namespace {

using namespace contents;

using Visit = std::function<bool(const Value&)>;

template <class R>
bool visitRecord(const R& record, Spot spot, const Visit& visit) {
  for (const ShownMember<R>& member : shownMembers<R>()) {
    spot.field = &member.field;
    if (member.number != nullptr) {
      if (!visit({spot, nullptr, record.*member.number})) return false;
    } else if (member.texts != nullptr) {
      const auto& entries = record.*member.texts;
      for (std::size_t row = 0; row < entries.size(); ++row) {
        spot.row = static_cast<int>(row);
        if (!visit({spot, &entries[row]})) return false;
      }
      spot.row = -1;
    } else if (!visit({spot, &(record.*member.text)})) {
      return false;
    }
  }
  return true;
}

// What the walk needs of each screen, looked up by its number: its values, how its record is
// found in the one above it, and the screens below it.
struct Step {
  std::function<bool(const void* record, const Spot& spot, const Visit& visit)> values;
  std::function<const void*(const void* parent, const Location& at)> fromParent;
  // The length of the list in the record above whose entries this screen shows.
  std::function<std::size_t(const void* parent)> count;
  int Location::*index = nullptr;
  std::vector<Screen> listed;  // the screens of its list's entries, tried in the table's order
  std::vector<Screen> single;  // the screens of the single records below it
};

const Step& stepOf(Screen screen) {
  static const auto steps = [] {
    std::array<Step, std::tuple_size_v<ScreenRows>> all;
    forEachScreenRow([&](const auto& row) {
      using Row = std::remove_cvref_t<decltype(row)>;
      using R = typename Row::Record;
      Step& step = all[static_cast<std::size_t>(row.info.screen)];
      step.values = [](const void* record, const Spot& spot, const Visit& visit) {
        return visitRecord<typename Row::Shown>(*static_cast<const R*>(record), spot, visit);
      };
      if (row.path.fromParent) {
        step.fromParent = [&row](const void* parent, const Location& at) -> const void* {
          return row.path.fromParent(parent, at);
        };
      }
      step.count = row.path.count;
      step.index = row.path.index;
      if (row.info.up != row.info.screen) {
        Step& up = all[static_cast<std::size_t>(row.info.up)];
        (row.path.index != nullptr ? up.listed : up.single).push_back(row.info.screen);
      }
    });
    return all;
  }();
  return steps[static_cast<std::size_t>(screen)];
}

// Visits the values of `record`, shown at `spot`, then the screens below it: first the entries
// of its list, in their order (the kinds of slot of the slot list side by side), then its single
// records, in the table's order.
bool visitScreen(const void* record, const Spot& spot, const Visit& visit) {
  const Step& step = stepOf(spot.screen);
  if (!step.values(record, spot, visit)) return false;
  if (!step.listed.empty()) {
    const Step& entries = stepOf(step.listed.front());
    const std::size_t count = entries.count(record);
    Spot at = spot;
    for (std::size_t i = 0; i < count; ++i) {
      at.*entries.index = static_cast<int>(i);
      for (Screen child : step.listed) {
        at.screen = child;
        if (const void* found = stepOf(child).fromParent(record, at)) {
          if (!visitScreen(found, at, visit)) return false;
          break;
        }
      }
    }
  }
  for (Screen child : step.single) {
    Spot below = spot;
    below.screen = child;
    const void* found = stepOf(child).fromParent(record, below);
    if (found != nullptr && !visitScreen(found, below, visit)) return false;
  }
  return true;
}

// The name, or the title and the number counted from 1 when there is none. Escaped: a line break
// or a direction mark in a name would split or turn the row that shows the trail.
std::string nameOr(const std::string& name, const char* title, int index) {
  return name.empty() ? std::string(title) + " " + std::to_string(index + 1) : utf8::shown(name);
}

// What the trail shows of the screen at `at`, the parts in reverse order; nothing for a record
// that the document lacks.
void trailOf(const Contents& document, const Location& at, std::vector<std::string>& parts) {
  withScreenRow(at.screen, [&](const auto& row) {
    using R = typename std::remove_cvref_t<decltype(row)>::Record;
    if (row.path.index == nullptr) {
      parts.push_back(row.info.title);
      return;
    }
    const R* record = row.path.find(document, at);
    if (record == nullptr) return;
    if constexpr (std::is_base_of_v<SlotContents, R>) {
      parts.push_back(nameOr(record->name, "컨텐츠", at.slot));
      parts.emplace_back(record->getTypeDisplayName());
    } else if constexpr (requires { record->name; }) {
      parts.push_back(nameOr(record->name, row.info.title, at.*row.path.index));
    }
  });
}

}  // namespace

bool forEachValue(const Contents& document, const Visit& visit) {
  return visitScreen(&document, Spot{}, visit);
}

std::string jsonPath(const Spot& spot) {
  std::string path;
  withScreenRow(spot.screen, [&](const auto& row) { path = row.path.json(spot); });
  if (spot.field == nullptr) return path;
  if (!path.empty()) path += '.';
  path += spot.field->key;
  // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) on "[" + ... at -O3.
  if (spot.row >= 0) (path += '[').append(std::to_string(spot.row)) += ']';
  return path;
}

std::string trail(const Contents& document, const Spot& spot) {
  // From the spot's screen up to the slot; home only for its own values.
  std::vector<std::string> parts;
  if (spot.field != nullptr) {
    std::string label = spot.field->label;
    if (spot.row >= 0) (label += ' ').append(std::to_string(spot.row + 1));
    parts.push_back(label);
  }
  Location at = spot;
  while (at.screen != Screen::Root) {
    trailOf(document, at, parts);
    const ScreenInfo& info = screenInfo(at.screen);
    withScreenRow(at.screen, [&](const auto& row) {
      if (row.path.index != nullptr) at.*row.path.index = -1;
    });
    at.screen = info.up;
  }
  if (spot.screen == Screen::Root) parts.push_back(screenInfo(Screen::Root).title);
  std::string joined;
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
    if (!joined.empty()) joined += " › ";
    joined += *part;
  }
  return joined;
}

bool exists(const Contents& document, const Spot& spot) {
  bool found = false;
  withScreenRow(spot.screen,
                [&](const auto& row) { found = row.path.find(document, spot) != nullptr; });
  return found;
}

const std::string* textAt(const Contents& document, const Spot& spot) {
  const std::string* text = nullptr;
  withScreenRow(spot.screen, [&](const auto& row) {
    using Shown = typename std::remove_cvref_t<decltype(row)>::Shown;
    const Shown* record = row.path.find(document, spot);
    if (record == nullptr) return;
    for (const ShownMember<Shown>& member : shownMembers<Shown>()) {
      if (&member.field != spot.field) continue;
      if (member.text != nullptr) text = &(record->*member.text);
      if (member.texts == nullptr) return;
      const auto& entries = record->*member.texts;
      if (spot.row >= 0 && static_cast<std::size_t>(spot.row) < entries.size()) {
        text = &entries[spot.row];
      }
    }
  });
  return text;
}

}  // namespace tools
