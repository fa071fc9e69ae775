#pragma once

#include <cstdint>
#include <memory>

#include "contents/icon_info_contents.h"
#include "cubit/list_editing.h"
#include "cubit/state_cubit.h"

// Controller of the icon info contents screen: the slot's name, icon and icon info list.
class IconInfoContentsStateCubit : public StateCubit {
 public:
  IconInfoContentsStateCubit(MainCubit& mainCubit,
                             std::shared_ptr<const IconInfoContentsState> state);

  void updateIconInfoContents(contents::IconInfoContents::Changes changes);

  // The iconInfoList: an item is added by its name.
  ListEditing<contents::IconInfoPtr> iconInfoList();
  void goPrev();
  void goIconInfo(std::int64_t index);

  const std::shared_ptr<const IconInfoContentsState> state;
  const contents::IconInfoContentsPtr iconInfoContents;

 protected:
  StatePtr sameScreen() const override;
};
