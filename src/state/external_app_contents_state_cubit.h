#pragma once

#include <cstdint>
#include <memory>

#include "contents/external_app_contents.h"
#include "cubit/list_editing.h"
#include "cubit/state_cubit.h"

// Controller of the external app contents screen: the slot's name, icon and app list.
class ExternalAppContentsStateCubit : public StateCubit {
 public:
  ExternalAppContentsStateCubit(MainCubit& mainCubit,
                                std::shared_ptr<const ExternalAppContentsState> state);

  void updateExternalAppContents(contents::ExternalAppContents::Changes changes);

  // The externalAppList: an item is added by its name.
  ListEditing<contents::ExternalAppPtr> externalAppList();
  void goPrev();
  void goExternalApp(std::int64_t index);

  const std::shared_ptr<const ExternalAppContentsState> state;
  const contents::ExternalAppContentsPtr externalAppContents;

 protected:
  StatePtr sameScreen() const override;
};
