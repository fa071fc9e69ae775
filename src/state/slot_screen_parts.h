#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contents/slot_contents.h"
#include "state/form_screen_widget.h"
#include "state/list_params.h"

// Pieces that the screens of the slot kinds whose items are added by name alone have in common.

// The name and icon fields that head a slot's screen; `update` takes the kind's Changes.
template <class Kind>
std::vector<FieldSpec> nameAndIconFields(
    const Kind& slot, const std::function<void(typename Kind::Changes)>& update) {
  return {form::field(slot, &Kind::Changes::name, update, {.label = "이름:"}),
          form::field(slot, &Kind::Changes::icon, update,
                      {.label = "아이콘:", .fileExtensionList = &imageExt})};
}

// A slot's list of items that carry a name: each shows as 'name', a click opens its screen, and
// a new one is asked for by name only and has every other field empty.
template <class Item>
YovoListParams<std::shared_ptr<const Item>> namedItemListParams(
    std::string title, std::vector<std::shared_ptr<const Item>> items,
    std::function<void(int)> open, Dialogs& dialogs, std::string addTitle,
    std::function<void(std::vector<std::shared_ptr<const Item>>)> store) {
  using ItemPtr = std::shared_ptr<const Item>;
  return recordListParams<ItemPtr>(
      std::move(title), std::move(items), 450,
      [](int, const ItemPtr& item) { return form::quoted(item->name); }, std::move(open), dialogs,
      {.title = std::move(addTitle),
       .hint = "이름 입력",
       .text = "",
       .path = std::nullopt,
       .fileExtensionList = {}},
      [](const std::string& name) {
        Item item;
        item.name = name;
        return std::make_shared<const Item>(std::move(item));
      },
      std::move(store));
}
