#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "contents/accompany_contents.h"
#include "cubit/list_editing.h"
#include "cubit/state_cubit.h"

// Controller of the place screen: the fields of one place and its destination page.
class PlaceStateCubit : public StateCubit {
 public:
  PlaceStateCubit(MainCubit& mainCubit, std::shared_ptr<const PlaceState> state);

  // The page changes only with `isDest`; `.isDest = true` without `dest` removes it.
  void updatePlace(contents::Place::Changes changes);
  // A typed stay time; a text that is no whole number stores the stay time it had.
  void updateStaySec(const std::string& text);
  // Turns the destination page on, asking its title first, or off. False when the question was
  // cancelled and nothing changed.
  bool switchDest(bool on);

  void goDest();
  void goPrev();

  const std::shared_ptr<const PlaceState> state;
  const contents::PlacePtr place;

 protected:
  StatePtr sameScreen() const override;
};
