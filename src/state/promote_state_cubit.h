#pragma once

#include <memory>
#include <string>

#include "cubit/list_editing.h"
#include "cubit/state_cubit.h"

// Controller of the promotion screen: the stay time, the POI names and the movies.
class PromoteStateCubit : public StateCubit {
 public:
  PromoteStateCubit(MainCubit& mainCubit, std::shared_ptr<const PromoteState> state);

  // Absent changes keep the current document's values.
  void updatePromoteContents(contents::PromoteContents::Changes changes);
  // The POI names and the movie file names, in the input dialog.
  ListEditing<std::string> poiList();
  ListEditing<std::string> movieList();
  // A typed stay time; a text that is no whole number stores the stay time it had.
  void updateStaySec(const std::string& text);
  void goPrev();

  const std::shared_ptr<const PromoteState> state;

 protected:
  StatePtr sameScreen() const override;
};
