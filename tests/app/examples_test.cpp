/*
 * Checks the museum example under EXAMPLES_DIR against the content reader and writer. Its
 * contents.txt must come back byte for byte through readContents and writeContents. It must hold
 * each of the five slot kinds, a place with a page, and non-empty standby and promotion lists. The
 * media names it gives must match the regular files beside it one for one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "contents/accompany_contents.h"
#include "contents/contents.h"
#include "contents/docent_contents.h"
#include "contents/external_app_contents.h"
#include "contents/icon_info_contents.h"
#include "contents/menu_info_contents.h"
#include "tools/bundle.h"

namespace fs = std::filesystem;
using namespace contents;

namespace {

const fs::path kMuseum = fs::path(EXAMPLES_DIR) / "museum";

// Reads the whole file as raw bytes, in binary so no line ending is changed; a file that cannot be
// opened gives an empty string.
std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

}  // namespace

// The example shows every part of a content file, as the editor saves it.
TEST(Examples, MuseumIsSavedFormWithEveryPart) {
  const std::string text = readText(kMuseum / "contents.txt");
  const ContentsPtr doc = readContents(text);
  // Writing the read document must give the file's exact bytes, so the example stays in the form
  // the editor saves.
  EXPECT_EQ(writeContents(*doc), text);

  std::set<std::string> kinds;
  bool placeWithPage = false;
  for (const auto& slot : doc->slotContentsList) {
    kinds.insert(std::string(slot->getTypeName()));
    // Only accompany slots hold places; a place counts once its dest is set, which is what a page
    // object in the file gives it.
    if (auto accompany = std::dynamic_pointer_cast<const AccompanyContents>(slot))
      for (const auto& place : accompany->placeList) placeWithPage |= place->dest != nullptr;
  }
  EXPECT_EQ(kinds,
            (std::set<std::string>{"accompany_contents", "docent_contents", "external_app_contents",
                                   "icon_info_contents", "menu_info_contents"}));
  // At least one place across all accompany slots must have a page, so the example shows the page
  // part too.
  EXPECT_TRUE(placeWithPage);
  EXPECT_FALSE(doc->standByContents->movieList.empty());
  EXPECT_FALSE(doc->promoteContents->poiList.empty());
  EXPECT_FALSE(doc->promoteContents->movieList.empty());
}

// Every name points at a file below the folder, and every media file there is named, so the
// content file and scripts/make-example-media stay in step.
TEST(Examples, MuseumNamesExactlyTheMediaBesideIt) {
  // tools::namedMedia collects every media name the document refers to; each must be a non-empty
  // relative path with forward slashes that names an existing regular file under the folder.
  const std::vector<std::string> named =
      tools::namedMedia(*readContents(readText(kMuseum / "contents.txt")));
  for (const std::string& name : named) {
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(name.find('\\'), std::string::npos) << name;
    EXPECT_TRUE(fs::path(name).is_relative()) << name;
    EXPECT_TRUE(fs::is_regular_file(kMuseum / name)) << name;
  }
  std::set<std::string> present;
  // Gathers every regular file below the folder except contents.txt, as a forward-slash path
  // relative to it, so it compares like for like with the names; a name given twice still matches
  // one file.
  for (const auto& entry : fs::recursive_directory_iterator(kMuseum))
    if (entry.is_regular_file() && entry.path().filename() != "contents.txt")
      present.insert(entry.path().lexically_relative(kMuseum).generic_string());
  EXPECT_EQ(present, std::set<std::string>(named.begin(), named.end()));
}
