#pragma once

#include <QPointer>
#include <QWidget>

#include "cubit/dialogs.h"

// The dialogs of the running app, all over the window of `host`: messages, the input and new
// contents dialogs as panels inside the window, the file dialogs as the platform's own.
class WidgetDialogs : public Dialogs {
 public:
  explicit WidgetDialogs(QWidget* host);

  std::optional<int> message(const std::string& text,
                             const std::vector<std::string>& buttons) override;
  std::optional<std::string> openFile(const FileRequest& request) override;
  std::optional<std::string> saveFile(const FileRequest& request) override;
  std::optional<std::string> openFolder(const FileRequest& request) override;
  std::optional<std::string> inputText(const InputRequest& request) override;
  contents::SlotContentsPtr newContents() override;

 private:
  QPointer<QWidget> host_;
};
