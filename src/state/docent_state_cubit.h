#pragma once

#include <cstdint>
#include <memory>

#include "contents/docent_contents.h"
#include "cubit/list_editing.h"
#include "cubit/state_cubit.h"

// Controller of the docent screen: one docent's name and point list.
class DocentStateCubit : public StateCubit {
 public:
  DocentStateCubit(MainCubit& mainCubit, std::shared_ptr<const DocentState> state);

  void updateDocent(contents::Docent::Changes changes);

  // The pointList: an item is added by its name.
  ListEditing<contents::PointPtr> pointList();

  void goPrev();
  void goPoint(std::int64_t index);

  const std::shared_ptr<const DocentState> state;
  const contents::DocentPtr docent;

 protected:
  StatePtr sameScreen() const override;
};
