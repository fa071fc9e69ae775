#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

// The list edits of every list editor, on a copy of the list (the document's lists never change).
namespace list_edits {

// The item inserted so that it stands at `index`.
template <class T>
std::vector<T> inserted(std::vector<T> items, int index, T item) {
  items.insert(items.begin() + index, std::move(item));
  return items;
}

// The items `rows` inserted in their order so that the first stands at `index`.
template <class T>
std::vector<T> insertedAll(std::vector<T> items, int index, std::vector<T> rows) {
  items.insert(items.begin() + index, std::make_move_iterator(rows.begin()),
               std::make_move_iterator(rows.end()));
  return items;
}

template <class T>
std::vector<T> replaced(std::vector<T> items, int index, T item) {
  items[index] = std::move(item);
  return items;
}

// `to` counts positions before the item is taken out, so the item lands at to - 1 when it moves
// down the list.
template <class T>
std::vector<T> moved(std::vector<T> items, int from, int to) {
  T item = std::move(items[from]);
  items.erase(items.begin() + from);
  items.insert(items.begin() + (from < to ? to - 1 : to), std::move(item));
  return items;
}

// The items whose index is not among `indexes`, in order.
template <class T>
std::vector<T> without(const std::vector<T>& items, const std::vector<int>& indexes) {
  std::vector<T> kept;
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    if (std::find(indexes.begin(), indexes.end(), i) == indexes.end()) kept.push_back(items[i]);
  }
  return kept;
}

}  // namespace list_edits
