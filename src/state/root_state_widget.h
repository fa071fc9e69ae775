#pragma once

#include <memory>

#include "state/screen.h"

class Dialogs;
class MainCubit;
class RootStateCubit;
class StateFrame;
class YovoListWidget;
class YovoTextWidget;

// The home of an open document: the logo, the slot list and the two required parts.
class RootStateWidget final : public Screen {
 public:
  RootStateWidget(MainCubit& mainCubit, Dialogs& dialogs, QWidget* parent = nullptr);
  void rebuild(const StatePtr& state) override;

 private:
  MainCubit& mainCubit_;
  Dialogs& dialogs_;
  std::shared_ptr<RootStateCubit> cubit_;
  StateFrame* frame_;
  YovoTextWidget* logo_;
  YovoListWidget* slots_;
};
