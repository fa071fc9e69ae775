#include "state/dest_state_widget.h"

#include "state/dest_state_cubit.h"

DestStateWidget::DestStateWidget(MainCubit& mainCubit, Dialogs& dialogs, QWidget* parent)
    : FormScreen(mainCubit, dialogs, parent) {}

void DestStateWidget::rebuild(const StatePtr& state) {
  cubit_ = std::make_shared<DestStateCubit>(mainCubit_,
                                            std::static_pointer_cast<const DestState>(state));
  const auto cubit = cubit_;
  const auto& dest = *cubit->dest;

  buildFrame("목적지 페이지", "위치", [cubit] { cubit->goPrev(); });
  buildFields(
      {{.objectName = "titleField",
        .label = "제목:",
        .value = dest.title,
        .onCommit = [cubit](const std::string& text) { cubit->updateDest({.title = text}); }},
       {.objectName = "descField",
        .label = "상세:",
        .value = dest.desc,
        .onCommit = [cubit](const std::string& text) { cubit->updateDest({.desc = text}); }},
       {.objectName = "imageField",
        .label = "이미지:",
        .value = dest.image,
        .onCommit = [cubit](const std::string& text) { cubit->updateDest({.image = text}); },
        .fileExtensionList = &mediaExt},
       {.objectName = "ttsField",
        .label = "TTS:",
        .value = dest.tts,
        .onCommit = [cubit](const std::string& text) { cubit->updateDest({.tts = text}); }}},
      cubit->state->path);
}
