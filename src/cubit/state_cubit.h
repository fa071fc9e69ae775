#pragma once

#include "contents/contents.h"
#include "main_state.h"

class MainCubit;

// Base of every screen controller: a plain object that refers to the one MainCubit.
class StateCubit {
 public:
  explicit StateCubit(MainCubit& mainCubit) : mainCubit(mainCubit) {}
  virtual ~StateCubit() = default;

  // Records the state as an undo step when the document changed, and publishes it.
  void updateCubit(StatePtr state);
  // Replaces the document; the updateCubit that follows records and publishes.
  void updateContents(contents::ContentsPtr contents);

  MainCubit& mainCubit;
};
