#pragma once

#include <vector>

#include "contents/contents.h"
#include "main_state.h"

// The undo and redo lists and the saved version of one document. Records are immutable, so an
// entry holds its document at the cost of a pointer, not of a copy.
class History {
 public:
  // One step: the document of that moment and the screen where it was made.
  struct Entry {
    StatePtr state;
    contents::ContentsPtr contents;
  };

  // Starts over with `first` as the only entry (a new, opened or restored document).
  void reset(Entry first);
  // After any publication: the redo list goes, and `entry` is a step of its own when its document
  // differs from the last entry's (moves between screens are not steps).
  void record(Entry entry);
  // Moves the last step to the redo list; the undone entry, or nullptr when only the first is
  // left. The document is then the last entry's.
  const Entry* undo();
  // Moves the last redo entry back; the redone entry, or nullptr when there is none.
  const Entry* redo();

  const std::vector<Entry>& undoList() const { return undoList_; }
  const std::vector<Entry>& redoList() const { return redoList_; }
  // The steps that undo can take back (the first entry is the starting point, no step).
  int undoCount() const { return undoList_.empty() ? 0 : static_cast<int>(undoList_.size()) - 1; }
  int redoCount() const { return static_cast<int>(redoList_.size()); }

  // The version last saved, loaded or created; nullptr before any, or when the file could not be
  // read (restored work).
  const contents::ContentsPtr& saved() const { return saved_; }
  void setSaved(contents::ContentsPtr saved) { saved_ = std::move(saved); }
  // True when `document` differs from the saved version.
  bool differsFromSaved(const contents::ContentsPtr& document) const;

 private:
  std::vector<Entry> undoList_;
  std::vector<Entry> redoList_;
  contents::ContentsPtr saved_;
};
