#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cubit/clipboard_rows.h"
#include "cubit/list_editing.h"
#include "ui/yovo_list_widget.h"

// The list editor's parameters for a list that a controller edits. `owner`, the controller, lives
// as long as the callbacks. A click opens the item's screen with `open`; without one, it changes
// the entry in its dialog.
template <class T>
YovoListParams<T> listParams(std::string title, double height,
                             std::function<std::string(int, const T&)> itemLabel,
                             std::shared_ptr<const void> owner, ListEditing<T> editing,
                             std::function<void(int)> open = {}) {
  auto list = std::make_shared<const ListEditing<T>>(std::move(editing));
  YovoListParams<T> params;
  params.title = std::move(title);
  params.items = list->items;
  params.height = height;
  params.itemLabel = std::move(itemLabel);
  params.onSelect = [owner, list, open](int index) {
    if (!open) return list->change(index);
    open(index);
    return true;
  };
  params.onAdd = [owner, list](int index) { return list->add(index); };
  params.onMove = [owner, list](int from, int to) { return list->move(from, to); };
  params.onDelete = [owner, list](const std::vector<int>& indexes) {
    return list->remove(indexes);
  };
  params.onCopy = [owner, list](const std::vector<int>& indexes) {
    return clipboard_rows::copy(*list, indexes);
  };
  params.onPaste = [owner, list](int index, const ClipboardText& clip, Dialogs& dialogs) {
    return clipboard_rows::paste(*list, index, clip, dialogs);
  };
  params.onDuplicate = [owner, list](int index) { return clipboard_rows::duplicate(*list, index); };
  return params;
}

// A list of texts that shows each text as it is; with `mediaPath` the texts name media files
// beside the content file, which the rows check.
inline YovoListParams<std::string> textListParams(std::string title, double height,
                                                  std::shared_ptr<const void> owner,
                                                  ListEditing<std::string> editing,
                                                  std::optional<std::string> mediaPath = {}) {
  auto params = listParams<std::string>(
      std::move(title), height, [](int, const std::string& text) { return text; }, std::move(owner),
      std::move(editing));
  params.mediaPath = std::move(mediaPath);
  return params;
}
