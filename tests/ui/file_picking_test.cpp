/*
 * Tests buildPickFile against a scripted dialog double. Each case scripts one open-file answer
 * and, for a refusal, one message-box answer. It then checks the relative path returned, the
 * single open-file request made with its extensions and initial location, and the refusal message
 * shown. openTooltip is checked to join the content file's folder with a relative name.
 */
#include "ui/file_picking.h"

#include <gtest/gtest.h>

#include "support/scripted_dialogs.h"

namespace {

const std::string kContentPath = "/tmp/kiosk/contents/guide.txt";

// Builds the exact refusal text expected from buildPickFile, quoting the picked file and the
// source path as given.
std::string refusal(const std::string& picked, const std::string& path) {
  return "선택한 파일('" + picked + "')은 소스('" + path +
         "')와 같은 폴더 또는 하위 폴더에 있지 않은 파일입니다.";
}

TEST(FilePickingTest, AnswersTheRelativePathOrRefusesAFileOutsideTheFolder) {
  struct Case {
    std::string path;
    std::optional<std::string> picked;
    std::optional<std::string> answer;
    bool refused;
  };
  // Cases cover a file beside the source, one two folders below it, and a dot-file. An empty
  // source path accepts a file in any folder. Files in a sibling or the parent folder are refused.
  // A cancelled pick (nullopt) returns nothing and shows no message.
  const Case cases[] = {
      {kContentPath, "/tmp/kiosk/contents/logo.png", "logo.png", false},
      {kContentPath, "/tmp/kiosk/contents/img/sub/logo.png", "img/sub/logo.png", false},
      {kContentPath, "/tmp/kiosk/contents/.hidden.png", ".hidden.png", false},
      {"", "/tmp/anywhere/logo.png", "logo.png", false},
      {kContentPath, "/tmp/kiosk/other/logo.png", std::nullopt, true},
      {kContentPath, "/tmp/kiosk/logo.png", std::nullopt, true},
      {kContentPath, std::nullopt, std::nullopt, false},
  };
  for (const auto& c : cases) {
    ScriptedDialogs dialogs;
    dialogs.openFileAnswers = {c.picked};
    // A refusal shows exactly one message, answered here with its first button; the other cases
    // script no message answer.
    if (c.refused) dialogs.messageAnswers = {0};
    const auto answer = buildPickFile(dialogs, c.path, {"jpg", "png"});
    // Labels each failure by the picked path, or by "cancel" for a cancelled pick.
    const std::string name = c.picked.value_or("cancel");
    EXPECT_EQ(answer, c.answer) << name;
    ASSERT_EQ(dialogs.openFileRequests.size(), 1u);
    EXPECT_EQ(dialogs.openFileRequests[0].title, "");
    EXPECT_EQ(dialogs.openFileRequests[0].initialLocation, c.path);
    EXPECT_EQ(dialogs.openFileRequests[0].extensions, (std::vector<std::string>{"jpg", "png"}));
    ASSERT_EQ(dialogs.messages.size(), c.refused ? 1u : 0u) << name;
    if (c.refused) {
      EXPECT_EQ(dialogs.messages[0].text, refusal(*c.picked, c.path));
      EXPECT_EQ(dialogs.messages[0].buttons, std::vector<std::string>{"확인"});
    }
  }
}

TEST(FilePickingTest, OpenTooltipNamesTheFullPath) {
  // The relative name is joined to the folder of the content file, not to the file path itself.
  EXPECT_EQ(openTooltip(kContentPath, "img/logo.png"), "열기 (/tmp/kiosk/contents/img/logo.png)");
}

}  // namespace
