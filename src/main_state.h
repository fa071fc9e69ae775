#pragma once

#include <memory>
#include <string>

#include "contents/contents.h"
#include "screens/screen_info.h"

class MainCubit;
class MainState;
using StatePtr = std::shared_ptr<const MainState>;

// What the window shows and which part of the document that screen edits. Immutable.
class MainState {
 public:
  virtual ~MainState() = default;
  // The class name, for the debug log ("RootState").
  virtual const char* name() const = 0;
  // A new state of the same class after a save (new path, own indexes or record).
  virtual StatePtr refresh(const MainCubit& mainCubit) const = 0;
};

// Shared by the states that carry the content file path.
class PathState : public MainState {
 public:
  explicit PathState(std::string path) : path(std::move(path)) {}
  const std::string path;
};

#define MAIN_STATE_NAME(Class) \
  const char* name() const override { return #Class; }

class InitState final : public MainState {
 public:
  MAIN_STATE_NAME(InitState)
  StatePtr refresh(const MainCubit& mainCubit) const override;
};

class ClearingState final : public MainState {
 public:
  // The one constant instance.
  static const std::shared_ptr<const ClearingState>& instance();
  MAIN_STATE_NAME(ClearingState)
  StatePtr refresh(const MainCubit& mainCubit) const override;
};

class LoadingState final : public PathState {
 public:
  using PathState::PathState;
  MAIN_STATE_NAME(LoadingState)
  StatePtr refresh(const MainCubit& mainCubit) const override;
};

class SavingState final : public PathState {
 public:
  using PathState::PathState;
  MAIN_STATE_NAME(SavingState)
  StatePtr refresh(const MainCubit& mainCubit) const override;
};

// An editing screen at one location in the document; its name is the screen's.
class EditState final : public PathState {
 public:
  EditState(std::string path, Location at) : PathState(std::move(path)), at(at) {}
  const char* name() const override { return screenInfo(at.screen).name; }
  StatePtr refresh(const MainCubit& mainCubit) const override;
  const Location at;
};

#undef MAIN_STATE_NAME
