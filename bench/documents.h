#pragma once

#include <cstddef>
#include <string>

#include "contents/contents.h"
#include "cubit/dialogs.h"

// A content file of about `bytes` bytes in its written form: slots of all five kinds, with Korean
// names and texts, as large operators' files are made of. Written by the JSON tree's own encoder,
// so that it also serves the tests as text that the direct writer must give again byte for byte.
std::string generateDocument(std::size_t bytes);

// The records of a generated document of about `bytes` bytes, made once.
const contents::ContentsPtr& generatedContents(std::size_t bytes);

// Dialogs are never asked in the measured runs.
class NoDialogs : public Dialogs {
 public:
  std::optional<int> message(const std::string&, const std::vector<std::string>&) override {
    return {};
  }
  std::optional<std::string> openFile(const FileRequest&) override { return {}; }
  std::optional<std::string> saveFile(const FileRequest&) override { return {}; }
  std::optional<std::string> openFolder(const FileRequest&) override { return {}; }
  std::optional<std::string> inputText(const InputRequest&) override { return {}; }
  contents::SlotContentsPtr newContents() override { return nullptr; }
};
