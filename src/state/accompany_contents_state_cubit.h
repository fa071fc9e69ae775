#pragma once

#include <cstdint>
#include <memory>

#include "contents/accompany_contents.h"
#include "cubit/list_editing.h"
#include "cubit/state_cubit.h"

// Controller of the accompany contents screen: name, icon and place list of one slot.
class AccompanyContentsStateCubit : public StateCubit {
 public:
  AccompanyContentsStateCubit(MainCubit& mainCubit,
                              std::shared_ptr<const AccompanyContentsState> state);

  void updateAccompanyContents(contents::AccompanyContents::Changes changes);

  // The placeList: an item is added by its name.
  ListEditing<contents::PlacePtr> placeList();

  void goPlace(std::int64_t index);
  void goPrev();

  const std::shared_ptr<const AccompanyContentsState> state;
  const contents::AccompanyContentsPtr accompanyContents;

 protected:
  StatePtr sameScreen() const override;
};
