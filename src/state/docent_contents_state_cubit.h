#pragma once

#include <cstdint>
#include <memory>

#include "contents/docent_contents.h"
#include "cubit/list_editing.h"
#include "cubit/state_cubit.h"

// Controller of the docent contents screen: the slot's name, icon and docent list.
class DocentContentsStateCubit : public StateCubit {
 public:
  DocentContentsStateCubit(MainCubit& mainCubit, std::shared_ptr<const DocentContentsState> state);

  void updateDocentContents(contents::DocentContents::Changes changes);

  // The docentList: an item is added by its name.
  ListEditing<contents::DocentPtr> docentList();

  void goPrev();
  void goDocent(std::int64_t index);

  const std::shared_ptr<const DocentContentsState> state;
  const contents::DocentContentsPtr docentContents;

 protected:
  StatePtr sameScreen() const override;
};
