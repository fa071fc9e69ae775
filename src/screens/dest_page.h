#pragma once

#include "contents/accompany_contents.h"
#include "screens/record_cubit.h"

// Turns the place's destination page on, asking its title first, or off. False when the question
// was cancelled and nothing changed.
bool switchDest(RecordCubit<contents::Place>& place, bool on);
