#pragma once

#include <memory>
#include <string>

#include "contents/docent_contents.h"
#include "cubit/state_cubit.h"

// Controller of the point screen: the six values of one point of a docent.
class PointStateCubit : public StateCubit {
 public:
  PointStateCubit(MainCubit& mainCubit, std::shared_ptr<const PointState> state);

  void updatePoint(contents::Point::Changes changes);
  // A typed stay time; a text that is no whole number stores the stay time it had.
  void updateStaySec(const std::string& text);

  void goPrev();

  const std::shared_ptr<const PointState> state;
  const contents::PointPtr point;

 protected:
  StatePtr sameScreen() const override;
};
