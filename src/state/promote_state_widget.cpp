/*
 * Shows the promotion screen. The constructor makes the two list widgets once, and every rebuild
 * refills them, with the stay time field, from a new controller.
 */
#include "state/promote_state_widget.h"

#include "cubit/main_cubit.h"
#include "state/promote_state_cubit.h"
#include "ui/yovo_list_widget.h"

using Texts = std::vector<std::string>;

PromoteStateWidget::PromoteStateWidget(MainCubit& mainCubit, Dialogs& dialogs, QWidget* parent)
    : FormScreen(mainCubit, dialogs, parent) {
  poiList_ = addList("poiList");
  movieList_ = addList("movieList");
}

void PromoteStateWidget::rebuild(const StatePtr& state) {
  cubit_ = std::make_shared<PromoteStateCubit>(mainCubit_,
                                               std::static_pointer_cast<const PromoteState>(state));
  const auto cubit = cubit_;
  // Read from the snapshot that the published state carries, not from the live document.
  const auto& promote = *cubit->state->promoteContents;

  buildFrame("홍보 컨텐츠", "홈", [cubit] { cubit->goPrev(); });
  // Text that is no number stores the current value again: nothing changes and the rebuild shows
  // the stored value.
  buildFields(
      form::fields(promote, {}, [cubit](const std::string& text) { cubit->updateStaySec(text); }),
      cubit->state->path);

  poiList_->build(textListParams("POI 목록:", 300, cubit, cubit->poiList()));
  // Each list's editor comes from the new controller, so its store callback acts for the state
  // just published; the movie list also gets the document's path.
  movieList_->build(
      textListParams("영상 목록:", 300, cubit, cubit->movieList(), cubit->state->path));
}
