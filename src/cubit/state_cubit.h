#pragma once

#include <utility>

#include "contents/contents.h"
#include "cubit/main_cubit.h"
#include "cubit/record_path.h"
#include "main_state.h"

// Base of every screen controller: a plain object that refers to the one MainCubit.
class StateCubit {
 public:
  explicit StateCubit(MainCubit& mainCubit) : mainCubit(mainCubit) {}
  virtual ~StateCubit() = default;

  // Publishes `state` (navigation): the document stays, so nothing is recorded.
  void updateCubit(StatePtr state) { mainCubit.update(std::move(state)); }

  // Applies `edit` (const T& -> shared_ptr<const T>) to the record at `path` of the current
  // document and shows this screen again: one user change, one undo step.
  template <class T, class Edit>
  void update(const RecordPath<T>& path, Edit edit) {
    mainCubit.apply(
        [&](const contents::ContentsPtr& document) {
          return path.put(document, edit(*path.find(document)));
        },
        [this] { return sameScreen(); });
  }

  MainCubit& mainCubit;

 protected:
  // This screen's state for the document of the moment.
  virtual StatePtr sameScreen() const = 0;
};
