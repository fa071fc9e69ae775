#pragma once

#include <memory>

#include "contents/icon_info_contents.h"
#include "cubit/state_cubit.h"

// Controller of the icon info screen: one entry's name, image and contents image.
class IconInfoStateCubit : public StateCubit {
 public:
  IconInfoStateCubit(MainCubit& mainCubit, std::shared_ptr<const IconInfoState> state);

  void updateIconInfo(contents::IconInfo::Changes changes);
  void goPrev();

  const std::shared_ptr<const IconInfoState> state;
  const contents::IconInfoPtr iconInfo;

 protected:
  StatePtr sameScreen() const override;
};
