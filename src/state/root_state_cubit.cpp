/*
 * Controls the home screen. It replaces the logo or the whole slot list in the document and opens
 * the standby, promotion and slot screens. It also gives the slot list an editor whose new items
 * come from a dialog.
 */
#include "state/root_state_cubit.h"

#include "contents/accompany_contents.h"
#include "contents/docent_contents.h"
#include "contents/external_app_contents.h"
#include "contents/icon_info_contents.h"
#include "contents/menu_info_contents.h"

using namespace contents;

RootStateCubit::RootStateCubit(MainCubit& mainCubit, std::shared_ptr<const RootState> state)
    : StateCubit(mainCubit), state(std::move(state)) {}

StatePtr RootStateCubit::sameScreen() const {
  // Built from the current document, so a republished home shows it as stored after the last edit.
  return std::make_shared<RootState>(mainCubit.path(), mainCubit.contents());
}

void RootStateCubit::updateLogoImage(const std::string& text) {
  update(documentPath(), [&](const Contents& c) { return c.copyWith({.logoImage = text}); });
}

void RootStateCubit::updateSlotContentsList(std::vector<SlotContentsPtr> list) {
  // The list editor hands over the whole new list, and it replaces the old one in a single change.
  update(documentPath(),
         [&](const Contents& c) { return c.copyWith({.slotContentsList = std::move(list)}); });
}

void RootStateCubit::goStandBy() {
  // The standby state gets the document's current standby contents, while the slot screens below
  // are given only the slot index.
  updateCubit(
      std::make_shared<StandByState>(mainCubit.path(), mainCubit.contents()->standByContents));
}

void RootStateCubit::goPromote() {
  updateCubit(
      std::make_shared<PromoteState>(mainCubit.path(), mainCubit.contents()->promoteContents));
}

void RootStateCubit::goAccompanyContents(std::int64_t index) {
  updateCubit(std::make_shared<AccompanyContentsState>(mainCubit.path(), index));
}

void RootStateCubit::goDocentContents(std::int64_t index) {
  updateCubit(std::make_shared<DocentContentsState>(mainCubit.path(), index));
}

void RootStateCubit::goExternalAppContents(std::int64_t index) {
  updateCubit(std::make_shared<ExternalAppContentsState>(mainCubit.path(), index));
}

void RootStateCubit::goIconInfoContents(std::int64_t index) {
  updateCubit(std::make_shared<IconInfoContentsState>(mainCubit.path(), index));
}

void RootStateCubit::goMenuInfoContents(std::int64_t index) {
  updateCubit(std::make_shared<MenuInfoContentsState>(mainCubit.path(), index));
}

void RootStateCubit::goSlotContents(std::int64_t index, std::string_view typeName) {
  // Each kind name is compared in turn; for example, a slot whose type name equals
  // DocentContents::kTypeName opens the docent contents screen at the same index.
  if (typeName == MenuInfoContents::kTypeName) {
    goMenuInfoContents(index);
  } else if (typeName == DocentContents::kTypeName) {
    goDocentContents(index);
  } else if (typeName == AccompanyContents::kTypeName) {
    goAccompanyContents(index);
  } else if (typeName == IconInfoContents::kTypeName) {
    goIconInfoContents(index);
  } else if (typeName == ExternalAppContents::kTypeName) {
    goExternalAppContents(index);
  }
}

ListEditing<SlotContentsPtr> RootStateCubit::slotContentsList() {
  // The items are the current document's list; askChanged is left empty, so this editor supplies
  // no dialog for changing an existing slot.
  return {
      .items = mainCubit.contents()->slotContentsList,
      .store =
          [this](std::vector<SlotContentsPtr> list) { updateSlotContentsList(std::move(list)); },
      .askNew = [&dialogs = mainCubit.dialogs()]() -> std::optional<SlotContentsPtr> {
        auto slot = dialogs.newContents();
        // The dialog also chooses the new slot's kind; a null result becomes an empty optional, so
        // nothing is added.
        if (slot == nullptr) return std::nullopt;
        return slot;
      },
      .askChanged = {}};
}
