/*
 * Keeps undo and redo stacks of document snapshots. The first undo entry is the starting point,
 * which undo never removes. record clears the redo stack and adds nothing when the document
 * matches the last entry's.
 */
#include "cubit/history.h"

#include <utility>

void History::reset(Entry first) {
  undoList_.clear();
  redoList_.clear();
  undoList_.push_back(std::move(first));
}

void History::record(Entry entry) {
  redoList_.clear();
  if (!undoList_.empty() && contents::sameJson(undoList_.back().contents, entry.contents)) return;
  undoList_.push_back(std::move(entry));
}

const History::Entry* History::undo() {
  // With only the starting entry left, there is nothing to undo.
  if (undoList_.size() <= 1) return nullptr;
  redoList_.push_back(std::move(undoList_.back()));
  undoList_.pop_back();
  // Points into redoList_ and stays valid only until that list changes.
  return &redoList_.back();
}

const History::Entry* History::redo() {
  if (redoList_.empty()) return nullptr;
  undoList_.push_back(std::move(redoList_.back()));
  redoList_.pop_back();
  return &undoList_.back();
}

bool History::differsFromSaved(const contents::ContentsPtr& document) const {
  return !contents::sameJson(document, saved_);
}
