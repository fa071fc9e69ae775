/*
 * Builds the editing screen for a screen id as a RecordScreen of its table row's record type.
 */
#include "screens/record_screen.h"

ScreenWidget* makeRecordScreen(Screen screen, MainCubit& mainCubit, Dialogs& dialogs,
                               OpenedRows& openedRows, QWidget* parent) {
  // Stays nullptr when no row names `screen`, since the callback then never runs.
  ScreenWidget* made = nullptr;
  withScreenRow(screen, [&](const auto& row) {
    using R = typename std::remove_cvref_t<decltype(row)>::Record;
    made = new RecordScreen<R>(mainCubit, dialogs, openedRows, parent);
  });
  return made;
}
