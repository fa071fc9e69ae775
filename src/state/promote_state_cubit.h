#pragma once

#include <memory>

#include "cubit/state_cubit.h"

// Controller of the promotion screen: the stay time, the POI names and the movies.
class PromoteStateCubit : public StateCubit {
 public:
  PromoteStateCubit(MainCubit& mainCubit, std::shared_ptr<const PromoteState> state);

  // Absent changes keep the current document's values.
  void updatePromoteContents(contents::PromoteContents::Changes changes);
  void goPrev();

  const std::shared_ptr<const PromoteState> state;
};
