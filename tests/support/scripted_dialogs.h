#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cubit/dialogs.h"

// Dialogs for tests: each call takes the next scripted answer of its kind and records what was
// asked. A call without a scripted answer fails the test and answers "dismissed".
class ScriptedDialogs : public Dialogs {
 public:
  struct Message {
    std::string text;
    std::vector<std::string> buttons;
  };

  // Answers, queued per kind, used in order.
  std::deque<std::optional<int>> messageAnswers;
  std::deque<std::optional<std::string>> openFileAnswers;
  std::deque<std::optional<std::string>> saveFileAnswers;
  std::deque<std::optional<std::string>> openFolderAnswers;
  std::deque<std::optional<std::string>> inputAnswers;
  std::deque<contents::SlotContentsPtr> newContentsAnswers;
  // Run when a dialog is asked, before it answers (for checks of the state at that moment).
  std::function<void()> onAsk;

  // What was asked, in order.
  std::vector<Message> messages;
  std::vector<FileRequest> openFileRequests;
  std::vector<FileRequest> saveFileRequests;
  std::vector<FileRequest> openFolderRequests;
  std::vector<InputRequest> inputRequests;
  int newContentsRequests = 0;

  std::optional<int> message(const std::string& text,
                             const std::vector<std::string>& buttons) override;
  std::optional<std::string> openFile(const FileRequest& request) override;
  std::optional<std::string> saveFile(const FileRequest& request) override;
  std::optional<std::string> openFolder(const FileRequest& request) override;
  std::optional<std::string> inputText(const InputRequest& request) override;
  contents::SlotContentsPtr newContents() override;

  // True when every scripted answer was used.
  bool allUsed() const;
};
