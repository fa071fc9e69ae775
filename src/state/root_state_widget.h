#pragma once

#include <memory>

#include "state/form_screen_widget.h"

class RootStateCubit;

// The home of an open document: the logo, the slot list and the two required parts.
class RootStateWidget final : public FormScreen {
 public:
  RootStateWidget(MainCubit& mainCubit, Dialogs& dialogs, QWidget* parent = nullptr);
  void rebuild(const StatePtr& state) override;

 private:
  std::shared_ptr<RootStateCubit> cubit_;
  YovoListWidget* slots_;
};
