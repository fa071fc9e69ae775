#pragma once

#include <memory>
#include <string>

#include "state/form_screen_widget.h"
#include "state/list_params.h"

class PromoteStateCubit;

// The dialogs of a movie list: edit or add a movie file name, or pick an mp4 beside `path`.
// The promotion part: stay time, POI names and movies.
class PromoteStateWidget final : public FormScreen {
 public:
  PromoteStateWidget(MainCubit& mainCubit, Dialogs& dialogs, QWidget* parent = nullptr);
  void rebuild(const StatePtr& state) override;

 private:
  std::shared_ptr<PromoteStateCubit> cubit_;
  YovoListWidget* poiList_;
  YovoListWidget* movieList_;
};
