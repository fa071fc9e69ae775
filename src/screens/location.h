#pragma once

// The editing screens.
enum class Screen {
  Root,
  StandBy,
  Promote,
  AccompanyContents,
  Place,
  Dest,
  DocentContents,
  Docent,
  Point,
  ExternalAppContents,
  ExternalApp,
  IconInfoContents,
  IconInfo,
  MenuInfoContents,
  MenuInfo,
};

// Where the editor is: a screen with the indexes that select its record (the slot, the item of
// the slot, the point of a docent); -1 where the screen takes none.
struct Location {
  Screen screen = Screen::Root;
  int slot = -1;
  int item = -1;
  int sub = -1;

  bool operator==(const Location&) const = default;
};
