#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contents/media_ext.h"
#include "cubit/dialogs.h"
#include "cubit/list_edits.h"

// One list of a screen's record as its controller edits it. Each change hands the new list to
// `store`, which makes it one edit of the record; adding (and changing a text entry) asks its
// dialog first. Every operation answers whether it changed the list.
template <class T>
struct ListEditing {
  std::vector<T> items;
  std::function<void(std::vector<T>)> store;
  // The new item, asked for in its dialog; nullopt when the dialog was cancelled.
  std::function<std::optional<T>()> askNew;
  // A text entry changed in its dialog; empty for lists of records, whose items open a screen.
  std::function<std::optional<T>(const T&)> askChanged;

  // The new item ends up at `index`.
  bool add(int index) const {
    auto item = askNew();
    if (!item) return false;
    store(list_edits::inserted(items, index, std::move(*item)));
    return true;
  }
  // Rows that come in whole (pasted, duplicated), the first at `index`: one edit.
  bool insert(int index, std::vector<T> rows) const {
    store(list_edits::insertedAll(items, index, std::move(rows)));
    return true;
  }
  bool change(int index) const {
    auto item = askChanged(items[index]);
    if (!item) return false;
    store(list_edits::replaced(items, index, std::move(*item)));
    return true;
  }
  // `to` counts positions before the item is taken out.
  bool move(int from, int to) const {
    store(list_edits::moved(items, from, to));
    return true;
  }
  bool remove(const std::vector<int>& indexes) const {
    store(list_edits::without(items, indexes));
    return true;
  }
};

// A list of records that are added by name alone (every other field as in a new record): the
// input dialog asks for the name with `request`.
template <class R>
ListEditing<std::shared_ptr<const R>> namedRecords(
    Dialogs& dialogs, std::vector<std::shared_ptr<const R>> items, Dialogs::InputRequest request,
    std::function<void(std::vector<std::shared_ptr<const R>>)> store) {
  return {.items = std::move(items),
          .store = std::move(store),
          .askNew = [&dialogs, request]() -> std::optional<std::shared_ptr<const R>> {
            const auto name = dialogs.inputText(request);
            if (!name) return std::nullopt;
            R record;
            record.name = *name;
            return std::make_shared<const R>(std::move(record));
          },
          .askChanged = {}};
}

// What the input dialog shows for a list of texts (POI names, file names); with a `path` it also
// picks files with `extensions`.
struct TextListDialogs {
  std::string editTitle;  // "영상 수정"
  std::string addTitle;   // "영상 새로 추가"
  std::string hint;       // "영상 파일명 입력"
  std::optional<std::string> path;
  std::vector<std::string> extensions;
};

// The input dialog of a list of movie file names (promotion and standby).
inline TextListDialogs movieListDialogs(const std::string& path) {
  return {.editTitle = "영상 수정",
          .addTitle = "영상 새로 추가",
          .hint = "영상 파일명 입력",
          .path = path,
          .extensions = movieExt};
}

// A list of texts: an entry is changed and added in the input dialog.
inline ListEditing<std::string> texts(Dialogs& dialogs, std::vector<std::string> items,
                                      TextListDialogs look,
                                      std::function<void(std::vector<std::string>)> store) {
  const auto ask = [&dialogs, look](const std::string& title, const std::string& text) {
    return dialogs.inputText({.title = title,
                              .hint = look.hint,
                              .text = text,
                              .path = look.path,
                              .fileExtensionList = look.extensions});
  };
  return {.items = std::move(items),
          .store = std::move(store),
          .askNew = [ask, look] { return ask(look.addTitle, ""); },
          .askChanged = [ask, look](const std::string& text) { return ask(look.editTitle, text); }};
}
