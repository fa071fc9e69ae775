#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cubit/dialogs.h"
#include "cubit/list_edits.h"
#include "ui/yovo_list_widget.h"

// The list editor parameters that the editing screens share. Every change goes to `store` with a
// new list; the screen's controller puts it into the document.

// A list of records: a click opens the item's screen, an add asks for a name in the input dialog.
template <class T>
YovoListParams<T> recordListParams(std::string title, std::vector<T> items, double height,
                                   std::function<std::string(int, const T&)> itemLabel,
                                   std::function<void(int)> open, Dialogs& dialogs,
                                   Dialogs::InputRequest addRequest,
                                   std::function<T(const std::string& name)> make,
                                   std::function<void(std::vector<T>)> store) {
  YovoListParams<T> params;
  params.title = std::move(title);
  params.items = std::move(items);
  params.height = height;
  params.itemLabel = std::move(itemLabel);
  params.onSelect = [open](const std::vector<T>&, int index) {
    open(index);
    return true;
  };
  params.onAdd = [&dialogs, addRequest, make, store](const std::vector<T>& items, int index) {
    const auto name = dialogs.inputText(addRequest);
    if (!name) return false;
    store(list_edits::inserted(items, index, make(*name)));
    return true;
  };
  params.onMove = [store](const std::vector<T>& items, int from, int to) {
    store(list_edits::moved(items, from, to));
    return true;
  };
  params.onDelete = [store](const std::vector<T>& items, const std::vector<int>& indexes) {
    store(list_edits::without(items, indexes));
    return true;
  };
  return params;
}

// A list of texts (POI names, file names): a click edits the entry in the input dialog, an add
// asks for a new one; with a `path` the dialog also picks files with `extensions`.
struct TextListDialogs {
  std::string editTitle;  // "영상 수정"
  std::string addTitle;   // "영상 새로 추가"
  std::string hint;       // "영상 파일명 입력"
  std::optional<std::string> path;
  std::vector<std::string> extensions;
};

inline YovoListParams<std::string> textListParams(
    std::string title, std::vector<std::string> items, double height, Dialogs& dialogs,
    TextListDialogs texts, std::function<void(std::vector<std::string>)> store) {
  using Texts = std::vector<std::string>;
  auto request = [texts](const std::string& title, const std::string& text) {
    return Dialogs::InputRequest{.title = title,
                                 .hint = texts.hint,
                                 .text = text,
                                 .path = texts.path,
                                 .fileExtensionList = texts.extensions};
  };
  YovoListParams<std::string> params;
  params.title = std::move(title);
  params.items = std::move(items);
  params.height = height;
  params.mediaPath = texts.path;
  params.itemLabel = [](int, const std::string& text) { return text; };
  params.onSelect = [&dialogs, request, texts, store](const Texts& items, int index) {
    const auto text = dialogs.inputText(request(texts.editTitle, items[index]));
    if (!text) return false;
    store(list_edits::replaced(items, index, *text));
    return true;
  };
  params.onAdd = [&dialogs, request, texts, store](const Texts& items, int index) {
    const auto text = dialogs.inputText(request(texts.addTitle, ""));
    if (!text) return false;
    store(list_edits::inserted(items, index, *text));
    return true;
  };
  params.onMove = [store](const Texts& items, int from, int to) {
    store(list_edits::moved(items, from, to));
    return true;
  };
  params.onDelete = [store](const Texts& items, const std::vector<int>& indexes) {
    store(list_edits::without(items, indexes));
    return true;
  };
  return params;
}
