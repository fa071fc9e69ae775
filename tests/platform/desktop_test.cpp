/*
 * Checks that desktop::downloadUrl takes a non-empty downloadUrl from QSettings, falls back to its
 * built-in non-empty value otherwise, and removes the key afterwards.
 */
#include "platform/desktop.h"

#include <gtest/gtest.h>

#include <QSettings>

namespace {

TEST(Desktop, DownloadUrlComesFromTheSettingsWhenOneIsSet) {
  QSettings settings;
  settings.remove("downloadUrl");
  const std::string builtIn = desktop::downloadUrl();
  EXPECT_FALSE(builtIn.empty());

  settings.setValue("downloadUrl", "https://example.org/editor");
  EXPECT_EQ(desktop::downloadUrl(), "https://example.org/editor");

  settings.setValue("downloadUrl", "");
  EXPECT_EQ(desktop::downloadUrl(), builtIn);
  settings.remove("downloadUrl");
}

}  // namespace
