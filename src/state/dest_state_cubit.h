#pragma once

#include <memory>

#include "contents/accompany_contents.h"
#include "cubit/state_cubit.h"

// Controller of the destination page screen. The place screen leads here only while its place
// has a page, so `dest` is never null.
class DestStateCubit : public StateCubit {
 public:
  DestStateCubit(MainCubit& mainCubit, std::shared_ptr<const DestState> state);

  void updateDest(contents::Dest::Changes changes);

  void goPrev();

  const std::shared_ptr<const DestState> state;
  const contents::DestPtr dest;

 protected:
  StatePtr sameScreen() const override;
};
