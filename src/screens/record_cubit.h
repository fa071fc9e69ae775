#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "cubit/list_editing.h"
#include "cubit/main_cubit.h"
#include "cubit/stay_time.h"
#include "main_state.h"
#include "screens/screen_table.h"

// The controller of every editing screen: the record that the screen at one location shows, and
// the changes and moves that the operator makes there. A plain object made for each publication;
// each change is one edit of the document, one undo step.
template <class R>
class RecordCubit {
 public:
  using Row = std::remove_cvref_t<decltype(screenRowOf<R>())>;
  using Shown = typename Row::Shown;

  RecordCubit(MainCubit& mainCubit, std::shared_ptr<const EditState> state)
      : mainCubit(mainCubit),
        state(std::move(state)),
        document(mainCubit.contents()),
        record(row().path.find(*document, this->state->at)) {}

  static const Row& row() { return screenRowOf<R>(); }

  // Replaces the members given in `changes`.
  void update(typename R::Changes changes) {
    edit([&](const R& old) { return old.copyWith(std::move(changes)); });
  }
  // A typed stay time; a text that is no whole number stores the stay time it had.
  void updateStaySec(const std::string& text) {
    if constexpr (std::is_same_v<Shown, R>) {
      for (const ShownMember<R>& shown : shownMembers<R>()) {
        if (shown.number == nullptr) continue;
        edit([&](const R& old) {
          return RecordPath<R>::with(old, shown.number, typedStaySec(text, old.*shown.number));
        });
      }
    }
  }

  // The list of texts `member`, edited in the input dialog that its shown field describes.
  ListEditing<std::string> textList(std::vector<std::string> Shown::*shownMember) {
    std::vector<std::string> R::*member = shownMember;
    const ShownField* field = nullptr;
    for (const ShownMember<Shown>& shown : shownMembers<Shown>()) {
      if (shown.texts == shownMember) field = &shown.field;
    }
    const std::string label = field->label;
    return texts(
        mainCubit.dialogs(), record->*member,
        {.editTitle = label + " 수정",
         .addTitle = label + " 새로 추가",
         .hint = field->hint,
         .path = field->kind == ValueKind::Media ? std::optional<std::string>(mainCubit.path())
                                                 : std::nullopt,
         .extensions = field->extensions ? *field->extensions : std::vector<std::string>{}},
        [this, member](std::vector<std::string> list) {
          edit([&](const R& old) { return RecordPath<R>::with(old, member, std::move(list)); });
        });
  }

  // The screen's list of records: a new one is named in a dialog, or a new slot contents comes
  // from the new contents dialog, which also chooses its kind.
  auto itemList() {
    const auto& list = row().list;
    using ItemPtr = typename std::remove_cvref_t<decltype(list)>::ItemPtr;
    using Item = typename ItemPtr::element_type;
    const auto store = [this, member = list.member](std::vector<ItemPtr> items) {
      edit([&](const R& old) { return RecordPath<R>::with(old, member, std::move(items)); });
    };
    if constexpr (std::is_same_v<Item, const contents::SlotContents>) {
      return ListEditing<ItemPtr>{
          .items = record->*list.member,
          .store = store,
          .askNew = [&dialogs = mainCubit.dialogs()]() -> std::optional<ItemPtr> {
            auto slot = dialogs.newContents();
            if (slot == nullptr) return std::nullopt;
            return slot;
          },
          .askChanged = {}};
    } else {
      return namedRecords<std::remove_const_t<Item>>(mainCubit.dialogs(), record->*list.member,
                                                     {.title = list.addTitle, .hint = "이름 입력"},
                                                     store);
    }
  }

  void goPrev() {
    Location up = state->at;
    up.screen = row().info.up;
    if (row().path.index != nullptr) up.*row().path.index = -1;
    go(up);
  }
  // The screen of entry `index` of the screen's list of records; nothing for an entry that no
  // screen shows (a slot contents of an unknown kind).
  void openItem(int index) {
    const Screen here = state->at.screen;
    bool opened = false;
    forEachScreenRow([&](const auto& child) {
      if (opened || child.info.up != here || child.path.index == nullptr) return;
      Location at = state->at;
      at.screen = child.info.screen;
      at.*child.path.index = index;
      if (child.path.find(*mainCubit.contents(), at) == nullptr) return;
      opened = true;
      go(at);
    });
  }
  // A screen below this one that no list leads to: the standby and promotion contents, a
  // place's page.
  void open(Screen screen) {
    Location at = state->at;
    at.screen = screen;
    go(at);
  }

  MainCubit& mainCubit;
  const std::shared_ptr<const EditState> state;
  const contents::ContentsPtr document;  // holds `record`
  const R* const record;

 private:
  // Publishes the screen at `at`: the document stays, so nothing is recorded.
  void go(const Location& at) {
    mainCubit.update(std::make_shared<EditState>(mainCubit.path(), at));
  }

  // Replaces this screen's record with `change` of it (const R& -> shared_ptr<const R>), in the
  // document of the moment, and shows this screen again.
  template <class Change>
  void edit(Change change) {
    const auto& path = row().path;
    const Location at = state->at;
    mainCubit.apply(
        [&](const contents::ContentsPtr& now) {
          return path.put(now, at, change(*path.find(*now, at)));
        },
        [this] { return state->refresh(mainCubit); });
  }
};
