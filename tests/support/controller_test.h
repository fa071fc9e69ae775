#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

#include "cubit/main_cubit.h"
#include "support/scripted_dialogs.h"

// What the tests of the screen controllers share: the document controller with scripted dialogs
// and status screens without delay, and a look at what it shows.
class ControllerTest : public ::testing::Test {
 protected:
  ControllerTest() { mainCubit.setStatusDelayMs(0); }

  // The shown editing screen, which must be `screen`.
  std::shared_ptr<const EditState> shown(Screen screen) const {
    auto state = std::dynamic_pointer_cast<const EditState>(mainCubit.state());
    EXPECT_TRUE(state != nullptr && state->at.screen == screen)
        << "shown: " << mainCubit.state()->name();
    return state;
  }
  // Entries of the undo history, the first state included.
  std::size_t steps() const { return mainCubit.history().undoList().size(); }

  ScriptedDialogs dialogs;
  MainCubit mainCubit{dialogs};
};
