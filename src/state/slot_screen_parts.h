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
  return form::fields<Kind, contents::SlotContents>(slot, update);
}

// A slot's list of items that carry a name: each shows as 'name' and a click opens its screen.
template <class Item>
YovoListParams<std::shared_ptr<const Item>> namedItemListParams(
    std::string title, std::shared_ptr<const void> owner,
    ListEditing<std::shared_ptr<const Item>> editing, std::function<void(int)> open) {
  using ItemPtr = std::shared_ptr<const Item>;
  return listParams<ItemPtr>(
      std::move(title), 450, [](int, const ItemPtr& item) { return form::quoted(item->name); },
      std::move(owner), std::move(editing), std::move(open));
}
