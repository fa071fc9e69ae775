/*
 * Declares the destination page screen, which holds only the cubit of its latest rebuild.
 */
#pragma once

#include <memory>

#include "state/form_screen_widget.h"

class DestStateCubit;

// The destination page of one place.
class DestStateWidget final : public FormScreen {
 public:
  DestStateWidget(MainCubit& mainCubit, Dialogs& dialogs, QWidget* parent = nullptr);
  void rebuild(const StatePtr& state) override;

 private:
  std::shared_ptr<DestStateCubit> cubit_;
};
