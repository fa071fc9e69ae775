#pragma once

#include "screens/location.h"

// What every screen is, whatever record it edits.
struct ScreenInfo {
  Screen screen;
  const char* name;   // the name that the log and the tests know it by: "PlaceState"
  const char* title;  // "위치"
  Screen up;          // where "이전" leads; home names itself: it has no way back
};

const ScreenInfo& screenInfo(Screen screen);
