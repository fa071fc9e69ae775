#pragma once

#include <memory>

#include "contents/external_app_contents.h"
#include "cubit/state_cubit.h"

// Controller of the external app screen: one app's name, image and package name.
class ExternalAppStateCubit : public StateCubit {
 public:
  ExternalAppStateCubit(MainCubit& mainCubit, std::shared_ptr<const ExternalAppState> state);

  void updateExternalApp(contents::ExternalApp::Changes changes);
  void goPrev();

  const std::shared_ptr<const ExternalAppState> state;
  const contents::ExternalAppPtr externalApp;

 protected:
  StatePtr sameScreen() const override;
};
