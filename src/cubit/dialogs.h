#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contents/slot_contents.h"

// Every dialog of the editor is opened through this one interface: the app gives the widget
// implementation, tests give a scripted one that answers in order and records what was asked.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // A modal message without a title line. `buttons` stand in this order; the first is the
  // default (bold, chosen by Enter). Answers the index of the chosen button, or nullopt when the
  // dialog was dismissed without one (a click outside it).
  virtual std::optional<int> message(const std::string& text,
                                     const std::vector<std::string>& buttons) = 0;

  struct FileRequest {
    std::string title;                    // "" for the platform's default title
    std::string fileName;                 // offered name (save dialogs only)
    std::string initialLocation;          // handed to the dialog unchanged
    std::vector<std::string> extensions;  // without the dot, for example {"txt"}
  };
  // Native open dialog for one file; nullopt when cancelled.
  virtual std::optional<std::string> openFile(const FileRequest& request) = 0;
  // Native save dialog (asks before replacing a file); nullopt when cancelled.
  virtual std::optional<std::string> saveFile(const FileRequest& request) = 0;
  // Native dialog for one folder, which it may let the user make; nullopt when cancelled.
  virtual std::optional<std::string> openFolder(const FileRequest& request) = 0;

  struct InputRequest {
    std::string title;
    std::string hint;
    std::string text;
    std::optional<std::string> path;  // content file path: offers picking and opening a file
    std::vector<std::string> fileExtensionList;
  };
  // The input text dialog: the entered or picked text (possibly empty), or nullopt.
  virtual std::optional<std::string> inputText(const InputRequest& request) = 0;

  // The new contents dialog: an empty slot contents of the chosen kind, or nullptr.
  virtual contents::SlotContentsPtr newContents() = 0;
};
