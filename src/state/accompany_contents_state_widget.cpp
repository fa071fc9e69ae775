/*
 * The accompany contents screen creates its place list once in the constructor; every rebuild
 * refills the frame, the fields and the list, using a fresh cubit for the new state.
 */
#include "state/accompany_contents_state_widget.h"

#include "state/accompany_contents_state_cubit.h"
#include "state/list_params.h"
#include "state/slot_screen_parts.h"

using contents::Place;
using contents::PlacePtr;

AccompanyContentsStateWidget::AccompanyContentsStateWidget(MainCubit& mainCubit, Dialogs& dialogs,
                                                           QWidget* parent)
    : FormScreen(mainCubit, dialogs, parent) {
  places_ = addList("placeList");
}

void AccompanyContentsStateWidget::rebuild(const StatePtr& state) {
  cubit_ = std::make_shared<AccompanyContentsStateCubit>(
      mainCubit_, std::static_pointer_cast<const AccompanyContentsState>(state));
  // The closures capture this local copy, so each keeps the cubit of the rebuild that made it even
  // after cubit_ is replaced.
  const auto cubit = cubit_;
  const auto& accompany = *cubit->accompanyContents;

  buildFrame("동행안내 컨텐츠", "홈", [cubit] { cubit->goPrev(); });
  buildFields(nameAndIconFields(accompany,
                                [cubit](contents::AccompanyContents::Changes changes) {
                                  cubit->updateAccompanyContents(std::move(changes));
                                }),
              cubit->state->path);

  places_->build(listParams<PlacePtr>(
      "위치 목록:", 450,
      [](int, const PlacePtr& place) {
        // Each row shows the quoted name and the place's POI; activating row i opens place i.
        return form::quoted(place->name) + " (POI: " + place->poi + ")";
      },
      cubit, cubit->placeList(), [cubit](int index) { cubit->goPlace(index); }));
}
