#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "contents/accompany_contents.h"
#include "contents/contents.h"
#include "contents/docent_contents.h"
#include "contents/external_app_contents.h"
#include "contents/icon_info_contents.h"
#include "contents/menu_info_contents.h"

// What each screen shows of its record, written once: the screens build their fields and lists of
// texts from it, and the problems list and find name and reach every value through it.

enum class ValueKind { Text, Media, StayTime };

// One member of a record as its screen shows it.
struct ShownField {
  const char* key;      // JSON key in the record: "poi"
  const char* label;    // the screen's caption without its colon: "POI"
  const char* control;  // objectName of the field, or of the list for a list of texts
  ValueKind kind = ValueKind::Text;
  const std::vector<std::string>* extensions = nullptr;  // the kinds of file a media field takes
  bool required = false;
  bool list = false;         // a list of texts, each entry a row of the list on the screen
  const char* hint = "";     // the small caption inside the field, or a list's input dialog
  const char* tooltip = "";  // the caption's tooltip
  bool valueAsHint = false;  // the caption inside the field is the stored value
  int listHeight = 0;        // of a list of texts on its screen
};

// A member of record R with the field that shows it: a text, a list of texts or a stay time.
template <class R>
struct ShownMember {
  ShownField field;
  std::string R::*text = nullptr;
  std::vector<std::string> R::*texts = nullptr;
  std::int64_t R::*number = nullptr;
};

// The members of R that its screen shows, in the screen's order. The kinds of slot share
// SlotContents' name and icon.
template <class R>
std::span<const ShownMember<R>> shownMembers();

template <>
std::span<const ShownMember<contents::Contents>> shownMembers();
template <>
std::span<const ShownMember<contents::StandByContents>> shownMembers();
template <>
std::span<const ShownMember<contents::PromoteContents>> shownMembers();
template <>
std::span<const ShownMember<contents::SlotContents>> shownMembers();
template <>
std::span<const ShownMember<contents::Place>> shownMembers();
template <>
std::span<const ShownMember<contents::Dest>> shownMembers();
template <>
std::span<const ShownMember<contents::Docent>> shownMembers();
template <>
std::span<const ShownMember<contents::Point>> shownMembers();
template <>
std::span<const ShownMember<contents::ExternalApp>> shownMembers();
template <>
std::span<const ShownMember<contents::IconInfo>> shownMembers();
template <>
std::span<const ShownMember<contents::MenuInfo>> shownMembers();
