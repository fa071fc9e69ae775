#pragma once

#include <QFrame>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "screens/form_screen.h"
#include "screens/list_params.h"
#include "screens/record_cubit.h"

// A part of a screen that is its own code (a Hook of the table of screens), built again from the
// screen's controller on every build of the screen.
template <class R>
class ScreenPart : public QFrame {
 public:
  explicit ScreenPart(QWidget* parent) : QFrame(parent) { setFrameShape(QFrame::StyledPanel); }
  virtual void build(const std::shared_ptr<RecordCubit<R>>& cubit) = 0;
};

// The part that `hook` names on R's screen; nullptr for none.
template <class R>
ScreenPart<R>* makeScreenPart(Hook, QWidget*) {
  return nullptr;
}
template <>
ScreenPart<contents::Contents>* makeScreenPart(Hook hook, QWidget* parent);
template <>
ScreenPart<contents::Place>* makeScreenPart(Hook hook, QWidget* parent);

// The screen of `at`'s screen, for the window; nullptr for a screen that the table lacks.
ScreenWidget* makeRecordScreen(Screen screen, MainCubit& mainCubit, Dialogs& dialogs,
                               OpenedRows& openedRows, QWidget* parent);

// Every editing screen: the frame, the record's shown fields, its lists of texts, its list of
// records and its own part, as its row in the table of screens says. A build after a change on
// the same screen sets the fields' values and builds again only the lists whose entries changed
// (a list of a thousand places costs nothing when one field changes).
template <class R>
class RecordScreen final : public FormScreen {
  using Cubit = RecordCubit<R>;
  using Row = typename Cubit::Row;
  using Shown = typename Row::Shown;

 public:
  RecordScreen(MainCubit& mainCubit, Dialogs& dialogs, OpenedRows& openedRows, QWidget* parent)
      : FormScreen(mainCubit, dialogs, parent), openedRows_(openedRows) {
    for (const ShownMember<Shown>& shown : shownMembers<Shown>()) {
      if (shown.texts != nullptr) textLists_.push_back({&shown, addList(shown.field.control)});
    }
    if constexpr (Row::kHasItemList) itemList_.widget = addList(Cubit::row().list.objectName);
    part_ = makeScreenPart<R>(Cubit::row().hook, this);
    if (part_ != nullptr) addPart(part_);
  }

  void rebuild(const StatePtr& state) override {
    cubit_ = std::make_shared<Cubit>(mainCubit_, std::static_pointer_cast<const EditState>(state));
    const auto cubit = cubit_;
    const R& record = *cubit->record;
    const std::string& path = cubit->state->path;
    const ScreenInfo& info = Cubit::row().info;
    if (info.up == info.screen) {
      buildFrame(info.title, "", {});
    } else {
      buildFrame(info.title, screenInfo(info.up).title, [cubit] { cubit->goPrev(); });
    }
    buildFields(fields(cubit), path);

    const bool moved = !(cubit->state->at == shownAt_) || path != shownPath_;
    shownAt_ = cubit->state->at;
    shownPath_ = path;
    for (TextList& list : textLists_) {
      const ShownField& field = list.shown->field;
      const auto& texts = record.*list.shown->texts;
      if (!moved && list.built == texts) {
        // Unchanged, but its files may have come or gone since, as every build looks again.
        list.widget->recheckMedia();
        continue;
      }
      list.built = texts;
      remember(list.widget);
      list.widget->build(
          textListParams(std::string(field.label) + " 목록:", field.listHeight, cubit,
                         cubit->textList(list.shown->texts),
                         field.kind == ValueKind::Media ? std::optional(path) : std::nullopt));
    }
    if constexpr (Row::kHasItemList) {
      const auto& description = Cubit::row().list;
      const auto& items = record.*description.member;
      if (moved || itemList_.built != items) {
        itemList_.built = items;
        remember(itemList_.widget);
        using ItemPtr = typename std::remove_cvref_t<decltype(description)>::ItemPtr;
        itemList_.widget->build(listParams<ItemPtr>(
            description.title, 450,
            [label = description.label](int, const ItemPtr& item) { return label(*item); }, cubit,
            cubit->itemList(), [cubit](int index) { cubit->openItem(index); }));
      }
    }
    if (part_ != nullptr) part_->build(cubit);
  }

 private:
  // A list with the entries it was last built with.
  struct TextList {
    const ShownMember<Shown>* shown;
    YovoListWidget* widget;
    std::optional<std::vector<std::string>> built;
  };
  template <class List>
  struct ItemListShown {
    YovoListWidget* widget = nullptr;
    std::optional<std::vector<typename List::ItemPtr>> built;
  };
  struct None {
    YovoListWidget* widget = nullptr;
  };
  using ItemListState =
      std::conditional_t<Row::kHasItemList, ItemListShown<decltype(Row::list)>, None>;

  std::vector<FieldSpec> fields(const std::shared_ptr<Cubit>& cubit) const {
    std::vector<FieldSpec> made;
    const R& record = *cubit->record;
    for (const ShownMember<Shown>& shown : shownMembers<Shown>()) {
      if (shown.texts != nullptr) continue;
      if (shown.number != nullptr) {
        made.push_back({&shown.field, std::to_string(record.*shown.number),
                        [cubit](const std::string& text) { cubit->updateStaySec(text); }});
      } else {
        made.push_back(
            {&shown.field, record.*shown.text,
             [cubit, change = contents::record::changeOf<R>(shown.text)](const std::string& text) {
               typename R::Changes changes;
               changes.*change = text;
               cubit->update(std::move(changes));
             }});
      }
    }
    return made;
  }

  // The list's row that was open comes back when the list's screen at this location does.
  void remember(YovoListWidget* list) {
    const Location& at = shownAt_;
    list->keepOpenedRowIn(&openedRows_, QString("%1/%2/%3/%4/%5")
                                            .arg(static_cast<int>(at.screen))
                                            .arg(at.slot)
                                            .arg(at.item)
                                            .arg(at.sub)
                                            .arg(list->objectName()));
  }

  OpenedRows& openedRows_;
  std::shared_ptr<Cubit> cubit_;
  std::vector<TextList> textLists_;
  ItemListState itemList_;
  ScreenPart<R>* part_ = nullptr;
  Location shownAt_;
  std::string shownPath_;
};
