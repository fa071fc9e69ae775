#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cubit/list_editing.h"
#include "cubit/state_cubit.h"

// Controller of the root screen: the logo, the slot list and the way into every other screen.
class RootStateCubit : public StateCubit {
 public:
  RootStateCubit(MainCubit& mainCubit, std::shared_ptr<const RootState> state);

  void updateLogoImage(const std::string& text);
  void updateSlotContentsList(std::vector<contents::SlotContentsPtr> list);
  // The slot list: a new slot contents comes from the new contents dialog, which also chooses its
  // kind.
  ListEditing<contents::SlotContentsPtr> slotContentsList();

  void goStandBy();
  void goPromote();
  void goAccompanyContents(std::int64_t index);
  void goDocentContents(std::int64_t index);
  void goExternalAppContents(std::int64_t index);
  void goIconInfoContents(std::int64_t index);
  void goMenuInfoContents(std::int64_t index);
  // The screen of the slot's kind; nothing for a kind without one.
  void goSlotContents(std::int64_t index, std::string_view typeName);

  const std::shared_ptr<const RootState> state;

 protected:
  StatePtr sameScreen() const override;
};
