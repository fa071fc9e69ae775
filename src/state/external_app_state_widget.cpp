/*
 * Builds the external app screen. Each rebuild makes a new controller for the state and gives the
 * frame a back action to the app list. It makes the fields from the shared description of the
 * app's shown fields, and each commit is sent to that controller as a change.
 */
#include "state/external_app_state_widget.h"

#include "state/external_app_state_cubit.h"

using contents::ExternalApp;

ExternalAppStateWidget::ExternalAppStateWidget(MainCubit& mainCubit, Dialogs& dialogs,
                                               QWidget* parent)
    : FormScreen(mainCubit, dialogs, parent) {}

void ExternalAppStateWidget::rebuild(const StatePtr& state) {
  cubit_ = std::make_shared<ExternalAppStateCubit>(
      mainCubit_, std::static_pointer_cast<const ExternalAppState>(state));
  const auto cubit = cubit_;
  const ExternalApp& app = *cubit->externalApp;

  buildFrame("외부앱", "외부앱 컨텐츠", [cubit] { cubit->goPrev(); });
  const std::function update = [cubit](ExternalApp::Changes c) {
    cubit->updateExternalApp(std::move(c));
  };
  buildFields(form::fields(app, update), cubit->state->path);
}
