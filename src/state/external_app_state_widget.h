#pragma once

#include <memory>

#include "state/form_screen_widget.h"

class ExternalAppStateCubit;

// The screen of one external app: its name, image and package name.
class ExternalAppStateWidget final : public FormScreen {
 public:
  ExternalAppStateWidget(MainCubit& mainCubit, Dialogs& dialogs, QWidget* parent = nullptr);
  void rebuild(const StatePtr& state) override;

 private:
  std::shared_ptr<ExternalAppStateCubit> cubit_;
};
