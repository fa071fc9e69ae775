#include "state/point_state_widget.h"

#include "cubit/main_cubit.h"
#include "state/point_state_cubit.h"

PointStateWidget::PointStateWidget(MainCubit& mainCubit, Dialogs& dialogs, QWidget* parent)
    : FormScreen(mainCubit, dialogs, parent) {}

void PointStateWidget::rebuild(const StatePtr& state) {
  cubit_ = std::make_shared<PointStateCubit>(mainCubit_,
                                             std::static_pointer_cast<const PointState>(state));
  const auto cubit = cubit_;
  const auto& point = *cubit->point;

  buildFrame("지점", "전시안내", [cubit] { cubit->goPrev(); });
  buildFields(
      {{.objectName = "nameField",
        .label = "이름:",
        .value = point.name,
        .onCommit = [cubit](const std::string& text) { cubit->updatePoint({.name = text}); }},
       {.objectName = "poiField",
        .label = "POI:",
        .value = point.poi,
        .onCommit = [cubit](const std::string& text) { cubit->updatePoint({.poi = text}); }},
       {.objectName = "ttsNameField",
        .label = "TTS 이름:",
        .value = point.ttsName,
        .onCommit = [cubit](const std::string& text) { cubit->updatePoint({.ttsName = text}); }},
       {.objectName = "imageField",
        .label = "이미지:",
        .value = point.image,
        .onCommit = [cubit](const std::string& text) { cubit->updatePoint({.image = text}); },
        .fileExtensionList = &mediaExt},
       {.objectName = "ttsField",
        .label = "TTS:",
        .value = point.tts,
        .onCommit = [cubit](const std::string& text) { cubit->updatePoint({.tts = text}); }},
       {.objectName = "staySecField",
        .label = "대기시간:",
        .value = std::to_string(point.staySec),
        .onCommit = [cubit](const std::string& text) { cubit->updateStaySec(text); }}},
      cubit->state->path);
}
