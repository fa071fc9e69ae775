/*
 * Implements ScriptedDialogs. Each dialog method records the request and runs onAsk when it is
 * set. It then takes the next queued answer of its kind through next(). Answers are used front
 * first. An empty queue adds a non-fatal failure that names the dialog, and the method returns the
 * dismissed value: an empty optional, or a null pointer for new contents. allUsed() looks only at
 * the answer queues, not at the recorded requests.
 */
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {
template <class T>
T next(std::deque<T>& answers, const char* kind, T dismissed) {
  if (answers.empty()) {
    // ADD_FAILURE lets the test go on, so the code under test sees the dialog dismissed and its
    // handling of that can still be checked.
    ADD_FAILURE() << "unexpected " << kind << " dialog";
    return dismissed;
  }
  T answer = std::move(answers.front());
  answers.pop_front();
  return answer;
}
}  // namespace

std::optional<int> ScriptedDialogs::message(const std::string& text,
                                            const std::vector<std::string>& buttons) {
  messages.push_back({text, buttons});
  // onAsk runs after the request is recorded, so a check inside it can already see this request.
  if (onAsk) onAsk();
  // The temporary string lives until the end of the full expression, so its c_str() stays valid
  // for the whole call to next().
  return next(messageAnswers, ("message '" + text + "'").c_str(), std::optional<int>{});
}

std::optional<std::string> ScriptedDialogs::openFile(const FileRequest& request) {
  openFileRequests.push_back(request);
  if (onAsk) onAsk();
  return next(openFileAnswers, "open file", std::optional<std::string>{});
}

std::optional<std::string> ScriptedDialogs::saveFile(const FileRequest& request) {
  saveFileRequests.push_back(request);
  if (onAsk) onAsk();
  return next(saveFileAnswers, "save file", std::optional<std::string>{});
}

std::optional<std::string> ScriptedDialogs::openFolder(const FileRequest& request) {
  openFolderRequests.push_back(request);
  if (onAsk) onAsk();
  return next(openFolderAnswers, "open folder", std::optional<std::string>{});
}

std::optional<std::string> ScriptedDialogs::inputText(const InputRequest& request) {
  inputRequests.push_back(request);
  if (onAsk) onAsk();
  return next(inputAnswers, ("input '" + request.title + "'").c_str(),
              std::optional<std::string>{});
}

contents::SlotContentsPtr ScriptedDialogs::newContents() {
  // No request data exists for this dialog, so only the number of calls is kept.
  ++newContentsRequests;
  if (onAsk) onAsk();
  return next(newContentsAnswers, "new contents", contents::SlotContentsPtr{});
}

bool ScriptedDialogs::allUsed() const {
  return messageAnswers.empty() && openFileAnswers.empty() && saveFileAnswers.empty() &&
         openFolderAnswers.empty() && inputAnswers.empty() && newContentsAnswers.empty();
}
