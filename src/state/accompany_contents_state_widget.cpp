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
  const auto cubit = cubit_;
  const auto& accompany = *cubit->accompanyContents;

  buildFrame("동행안내 컨텐츠", "홈", [cubit] { cubit->goPrev(); });
  buildFields(nameAndIconFields(accompany,
                                [cubit](contents::AccompanyContents::Changes changes) {
                                  cubit->updateAccompanyContents(std::move(changes));
                                }),
              cubit->state->path);

  places_->build(recordListParams<PlacePtr>(
      "위치 목록:", accompany.placeList, 450,
      [](int, const PlacePtr& place) {
        return form::quoted(place->name) + " (POI: " + place->poi + ")";
      },
      [cubit](int index) { cubit->goPlace(index); }, dialogs_,
      {.title = "동행서비스 위치 새로 추가",
       .hint = "이름 입력",
       .text = "",
       .path = {},
       .fileExtensionList = {}},
      [](const std::string& name) {
        Place place;  // stay time 10, no page
        place.name = name;
        return std::make_shared<const Place>(std::move(place));
      },
      [cubit](std::vector<PlacePtr> list) {
        cubit->updateAccompanyContents({.placeList = std::move(list)});
      }));
}
