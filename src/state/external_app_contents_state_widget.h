#pragma once

#include <memory>

#include "state/form_screen_widget.h"

class ExternalAppContentsStateCubit;

// The screen of an external app contents slot: its name, icon and app list.
class ExternalAppContentsStateWidget final : public FormScreen {
 public:
  ExternalAppContentsStateWidget(MainCubit& mainCubit, Dialogs& dialogs, QWidget* parent = nullptr);
  void rebuild(const StatePtr& state) override;

 private:
  std::shared_ptr<ExternalAppContentsStateCubit> cubit_;
  YovoListWidget* apps_;
};
