#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "contents/rows_text.h"
#include "cubit/clipboard_text.h"
#include "cubit/dialogs.h"
#include "cubit/list_editing.h"

// Copy, paste and duplicate of a list's rows, for a list of any type. The clipboard itself is the
// list editor's: these work on its text, so that they are tried without one.
namespace clipboard_rows {

// Why the clipboard's text cannot be read at all, as a content file's text would be refused
// before it is parsed (too large, not UTF-8); "" when it can.
std::string refusedText(std::string_view text);
// The message of a paste that the reader refused.
std::string refusal(const std::exception& fault);
// The lines of plain text that are not blank, without their line ends, as they are otherwise.
std::vector<std::string> lines(std::string_view text);
// True when plain text reads as a JSON array (begins with '[' and ends with ']'): a file name that
// only begins with '[' is a line.
bool looksLikeArray(std::string_view text);

// The rows of a paste, or why there are none.
template <class T>
struct Read {
  std::vector<T> rows;
  std::string refusal;  // "" when the text was read
};

// Reads the clipboard's rows for a list of T: the editor's own type when there, else the plain
// text; as a content file is read, and only rows of the list's kind.
template <class T>
Read<T> read(const ClipboardText& clip) {
  const std::string_view text = clip.rows ? std::string_view(*clip.rows) : clip.text;
  if (auto refused = refusedText(text); !refused.empty()) return {{}, std::move(refused)};
  if constexpr (std::is_same_v<T, std::string>) {
    if (!clip.rows && !looksLikeArray(text)) return {lines(text), {}};
  }
  try {
    return {contents::rows::Codec<T>::read(contents::rows::parse(text)), {}};
  } catch (const contents::ReadError& fault) {
    return {{}, refusal(fault)};
  } catch (const contents::Json::exception& fault) {
    // The readers check every type first; this only guards against a gap in those checks.
    return {{}, refusal(fault)};
  }
}

// The rows at `indexes` (in the list's order, each once) as the clipboard takes them.
template <class T>
ClipboardText copy(const ListEditing<T>& list, std::vector<int> indexes) {
  std::sort(indexes.begin(), indexes.end());
  indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
  std::vector<T> rows;
  for (int i : indexes) {
    if (i >= 0 && i < static_cast<int>(list.items.size()))
      rows.push_back(list.items[static_cast<std::size_t>(i)]);
  }
  ClipboardText clip{.rows = contents::rows::Codec<T>::write(rows), .text = {}};
  if constexpr (std::is_same_v<T, std::string>) {
    for (const auto& row : rows) clip.text.append(row).append("\n");
  } else {
    clip.text = *clip.rows;
  }
  return clip;
}

// Inserts the clipboard's rows so that the first stands at `index`, as one edit. A text that is
// not such rows is refused with a message through `dialogs` and changes nothing. Answers the
// number of rows inserted.
template <class T>
int paste(const ListEditing<T>& list, int index, const ClipboardText& clip, Dialogs& dialogs) {
  Read<T> pasted = read<T>(clip);
  if (!pasted.refusal.empty()) {
    dialogs.message(pasted.refusal, {"확인"});
    return 0;
  }
  const auto count = static_cast<int>(pasted.rows.size());
  if (count == 0) return 0;
  list.insert(std::clamp(index, 0, static_cast<int>(list.items.size())), std::move(pasted.rows));
  return count;
}

// A copy of the row at `index` right after it, as one edit. Records never change, so the copy
// shares the row's record.
template <class T>
bool duplicate(const ListEditing<T>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.items.size())) return false;
  list.insert(index + 1, {list.items[static_cast<std::size_t>(index)]});
  return true;
}

}  // namespace clipboard_rows
