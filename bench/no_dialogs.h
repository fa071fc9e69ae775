/*
 * A Dialogs implementation whose overridden requests all return no answer, so runs never block on
 * a dialog.
 */
#pragma once

#include "cubit/dialogs.h"

// Dialogs are never asked in the measured runs.
class NoDialogs : public Dialogs {
 public:
  std::optional<int> message(const std::string&, const std::vector<std::string>&) override {
    return {};
  }
  std::optional<std::string> openFile(const FileRequest&) override { return {}; }
  std::optional<std::string> saveFile(const FileRequest&) override { return {}; }
  std::optional<std::string> inputText(const InputRequest&) override { return {}; }
  // A null slot means no new contents are created.
  contents::SlotContentsPtr newContents() override { return nullptr; }
};
