#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "contents/contents.h"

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

class RootState final : public PathState {
 public:
  RootState(std::string path, contents::ContentsPtr contents)
      : PathState(std::move(path)), contents(std::move(contents)) {}
  MAIN_STATE_NAME(RootState)
  StatePtr refresh(const MainCubit& mainCubit) const override;
  const contents::ContentsPtr contents;
};

class PromoteState final : public PathState {
 public:
  PromoteState(std::string path, contents::PromoteContentsPtr promoteContents)
      : PathState(std::move(path)), promoteContents(std::move(promoteContents)) {}
  MAIN_STATE_NAME(PromoteState)
  StatePtr refresh(const MainCubit& mainCubit) const override;
  const contents::PromoteContentsPtr promoteContents;
};

class StandByState final : public PathState {
 public:
  StandByState(std::string path, contents::StandByContentsPtr standByContents)
      : PathState(std::move(path)), standByContents(std::move(standByContents)) {}
  MAIN_STATE_NAME(StandByState)
  StatePtr refresh(const MainCubit& mainCubit) const override;
  const contents::StandByContentsPtr standByContents;
};

// States of a contents screen: the path and the slot index.
class AccompanyContentsState final : public PathState {
 public:
  AccompanyContentsState(std::string path, std::int64_t slotIndex)
      : PathState(std::move(path)), slotIndex(slotIndex) {}
  MAIN_STATE_NAME(AccompanyContentsState)
  StatePtr refresh(const MainCubit& mainCubit) const override;
  const std::int64_t slotIndex;
};

class DocentContentsState final : public PathState {
 public:
  DocentContentsState(std::string path, std::int64_t slotIndex)
      : PathState(std::move(path)), slotIndex(slotIndex) {}
  MAIN_STATE_NAME(DocentContentsState)
  StatePtr refresh(const MainCubit& mainCubit) const override;
  const std::int64_t slotIndex;
};

class ExternalAppContentsState final : public PathState {
 public:
  ExternalAppContentsState(std::string path, std::int64_t slotIndex)
      : PathState(std::move(path)), slotIndex(slotIndex) {}
  MAIN_STATE_NAME(ExternalAppContentsState)
  StatePtr refresh(const MainCubit& mainCubit) const override;
  const std::int64_t slotIndex;
};

class IconInfoContentsState final : public PathState {
 public:
  IconInfoContentsState(std::string path, std::int64_t slotIndex)
      : PathState(std::move(path)), slotIndex(slotIndex) {}
  MAIN_STATE_NAME(IconInfoContentsState)
  StatePtr refresh(const MainCubit& mainCubit) const override;
  const std::int64_t slotIndex;
};

class MenuInfoContentsState final : public PathState {
 public:
  MenuInfoContentsState(std::string path, std::int64_t slotIndex)
      : PathState(std::move(path)), slotIndex(slotIndex) {}
  MAIN_STATE_NAME(MenuInfoContentsState)
  StatePtr refresh(const MainCubit& mainCubit) const override;
  const std::int64_t slotIndex;
};

// States of an item screen: the path, the slot index and the item's index.
class PlaceState final : public PathState {
 public:
  PlaceState(std::string path, std::int64_t slotIndex, std::int64_t placeIndex)
      : PathState(std::move(path)), slotIndex(slotIndex), placeIndex(placeIndex) {}
  MAIN_STATE_NAME(PlaceState)
  StatePtr refresh(const MainCubit& mainCubit) const override;
  const std::int64_t slotIndex;
  const std::int64_t placeIndex;
};

class DestState final : public PathState {
 public:
  DestState(std::string path, std::int64_t slotIndex, std::int64_t placeIndex)
      : PathState(std::move(path)), slotIndex(slotIndex), placeIndex(placeIndex) {}
  MAIN_STATE_NAME(DestState)
  StatePtr refresh(const MainCubit& mainCubit) const override;
  const std::int64_t slotIndex;
  const std::int64_t placeIndex;
};

class ExternalAppState final : public PathState {
 public:
  ExternalAppState(std::string path, std::int64_t slotIndex, std::int64_t appIndex)
      : PathState(std::move(path)), slotIndex(slotIndex), appIndex(appIndex) {}
  MAIN_STATE_NAME(ExternalAppState)
  StatePtr refresh(const MainCubit& mainCubit) const override;
  const std::int64_t slotIndex;
  const std::int64_t appIndex;
};

class IconInfoState final : public PathState {
 public:
  IconInfoState(std::string path, std::int64_t slotIndex, std::int64_t iconInfoIndex)
      : PathState(std::move(path)), slotIndex(slotIndex), iconInfoIndex(iconInfoIndex) {}
  MAIN_STATE_NAME(IconInfoState)
  StatePtr refresh(const MainCubit& mainCubit) const override;
  const std::int64_t slotIndex;
  const std::int64_t iconInfoIndex;
};

// The two states without a path: their screens take it from MainCubit.
class DocentState final : public MainState {
 public:
  DocentState(std::int64_t slotIndex, std::int64_t docentIndex)
      : slotIndex(slotIndex), docentIndex(docentIndex) {}
  MAIN_STATE_NAME(DocentState)
  StatePtr refresh(const MainCubit& mainCubit) const override;
  const std::int64_t slotIndex;
  const std::int64_t docentIndex;
};

class MenuInfoState final : public MainState {
 public:
  MenuInfoState(std::int64_t slotIndex, std::int64_t menuInfoIndex)
      : slotIndex(slotIndex), menuInfoIndex(menuInfoIndex) {}
  MAIN_STATE_NAME(MenuInfoState)
  StatePtr refresh(const MainCubit& mainCubit) const override;
  const std::int64_t slotIndex;
  const std::int64_t menuInfoIndex;
};

class PointState final : public PathState {
 public:
  PointState(std::string path, std::int64_t slotIndex, std::int64_t docentIndex,
             std::int64_t pointIndex)
      : PathState(std::move(path)),
        slotIndex(slotIndex),
        docentIndex(docentIndex),
        pointIndex(pointIndex) {}
  MAIN_STATE_NAME(PointState)
  StatePtr refresh(const MainCubit& mainCubit) const override;
  const std::int64_t slotIndex;
  const std::int64_t docentIndex;
  const std::int64_t pointIndex;
};

#undef MAIN_STATE_NAME
