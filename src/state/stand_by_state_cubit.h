#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cubit/list_editing.h"
#include "cubit/state_cubit.h"

// Controller of the standby screen: the movies played while the device waits.
class StandByStateCubit : public StateCubit {
 public:
  StandByStateCubit(MainCubit& mainCubit, std::shared_ptr<const StandByState> state);

  void updateStandByContents(std::vector<std::string> movieList);
  // The movie file names, in the input dialog.
  ListEditing<std::string> movieList();
  void goPrev();

  const std::shared_ptr<const StandByState> state;

 protected:
  StatePtr sameScreen() const override;
};
