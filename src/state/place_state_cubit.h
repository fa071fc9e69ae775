#pragma once

#include <cstdint>
#include <memory>

#include "contents/accompany_contents.h"
#include "cubit/state_cubit.h"

// Controller of the place screen: the fields of one place and its destination page.
class PlaceStateCubit : public StateCubit {
 public:
  PlaceStateCubit(MainCubit& mainCubit, std::shared_ptr<const PlaceState> state);

  // The page changes only with `isDest`; `.isDest = true` without `dest` removes it.
  void updatePlace(contents::Place::Changes changes);

  void goDest();
  void goPrev();

  // The current document with `place` at `placeIndex` of the accompany contents at `slotIndex`.
  static contents::ContentsPtr withPlace(const MainCubit& mainCubit, std::int64_t slotIndex,
                                         std::int64_t placeIndex, contents::PlacePtr place);

  const std::shared_ptr<const PlaceState> state;
  const contents::PlacePtr place;
};
