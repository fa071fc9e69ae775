/*
 * Describes, for each record class, which members its screen shows and how. Small builders turn a
 * member pointer, caption, control name and Look into a ShownMember, and each class gets a
 * constant array of them in screen order. The builder used decides which of the three member
 * pointers is set: text and media set the string one, entries sets the list one, and stayTime sets
 * the number one. The shownMembers specializations at the end return these arrays as spans, so
 * screens, the problems list and find all read the same table.
 */
#include "screens/shown_fields.h"

#include <tuple>
#include <type_traits>

#include "contents/media_ext.h"

namespace shown_table {

using namespace contents;

// The JSON key of `member` in the description of D's fields (a literal: it ends with a NUL).
template <class D, class M, class Owner>
const char* keyOf(M Owner::*member) {
  // The key is looked up in D's description, not Owner's: the slot rows pass SlotContents members
  // with D = AccompanyContents.
  return record::keyOf<D>(member).data();
}

// What a field is beyond its member, caption and control.
struct Look {
  // Call sites set only what differs, using designated initializers such as {.required = true};
  // the other fields keep these defaults.
  bool required = false;
  const char* hint = "";
  const char* tooltip = "";
  bool valueAsHint = false;
};

// D is the record whose description names the member: R itself, or a kind of slot for what all
// kinds share.
template <class R, class D = R>
ShownMember<R> text(std::string R::*member, const char* label, const char* control,
                    Look look = {}) {
  // Fills ShownField up to valueAsHint and leaves extensions null, list false and listHeight 0;
  // the member lands in ShownMember::text.
  return {{keyOf<D>(member), label, control, ValueKind::Text, nullptr, look.required, false,
           look.hint, look.tooltip, look.valueAsHint},
          member};
}
template <class R, class D = R>
ShownMember<R> media(std::string R::*member, const char* label, const char* control,
                     const std::vector<std::string>& extensions, Look look = {}) {
  // Only look.hint is passed on. The field keeps the address of `extensions`, so that vector must
  // outlive the table; each call here passes imageExt or mediaExt.
  return {
      {keyOf<D>(member), label, control, ValueKind::Media, &extensions, false, false, look.hint},
      member};
}
// A list of names: each entry is needed. `extensions` nullptr: no media. `hint` is its input
// dialog's.
template <class R>
ShownMember<R> entries(std::vector<std::string> R::*member, const char* label, const char* control,
                       const std::vector<std::string>* extensions, const char* hint, int height) {
  // A list without extensions is a list of plain texts, as with the POI list of the promote
  // screen.
  const ValueKind kind = extensions != nullptr ? ValueKind::Media : ValueKind::Text;
  // The second pointer stays null so that `member` lands in ShownMember::texts; required and list
  // are both true, and height becomes listHeight.
  return {{keyOf<R>(member), label, control, kind, extensions, true, true, hint, "", false, height},
          nullptr,
          member};
}
template <class R>
ShownMember<R> stayTime(std::int64_t R::*member, const char* label, const char* hint = "") {
  // Every stay time shares the control name staySecField; `member` lands in ShownMember::number,
  // and the other two pointers stay null.
  return {
      {keyOf<R>(member), label, "staySecField", ValueKind::StayTime, nullptr, false, false, hint},
      nullptr,
      nullptr,
      member};
}

const ShownMember<Contents> kDocument[] = {
    media(&Contents::logoImage, "로고", "logoField", imageExt, {.hint = "파일명 입력"})};
const ShownMember<StandByContents> kStandBy[] = {
    entries(&StandByContents::movieList, "영상", "movieList", &movieExt, "영상 파일명 입력", 350)};
const ShownMember<PromoteContents> kPromote[] = {
    stayTime(&PromoteContents::staySec, "대기 시간", "초 입력"),
    entries(&PromoteContents::poiList, "POI", "poiList", nullptr, "POI 이름 입력", 300),
    entries(&PromoteContents::movieList, "영상", "movieList", &movieExt, "영상 파일명 입력", 300)};
// With D = AccompanyContents, the shared name and icon take their JSON keys from
// AccompanyContents' description.
const ShownMember<SlotContents> kSlot[] = {
    text<SlotContents, AccompanyContents>(&SlotContents::name, "이름", "nameField",
                                          {.required = true}),
    media<SlotContents, AccompanyContents>(&SlotContents::icon, "아이콘", "iconField", imageExt)};
// The name field shows its stored value as its inner caption and explains itself in a tooltip;
// name and POI are required.
const ShownMember<Place> kPlace[] = {
    text(&Place::name, "이름", "nameField",
         {.required = true, .tooltip = "화면에 표시되는 이름(필수)", .valueAsHint = true}),
    text(&Place::poi, "POI", "poiField", {.required = true, .hint = "필수"}),
    text(&Place::ttsName, "TTS 이름", "ttsNameField", {.tooltip = "지정하지 않으면 이름으로 대체"}),
    media(&Place::destImage, "목적지 이미지", "destImageField", mediaExt),
    text(&Place::destTts, "목적지 TTS", "destTtsField"),
    stayTime(&Place::staySec, "대기시간")};
const ShownMember<Dest> kDest[] = {
    text(&Dest::title, "제목", "titleField"), text(&Dest::desc, "상세", "descField"),
    media(&Dest::image, "이미지", "imageField", mediaExt), text(&Dest::tts, "TTS", "ttsField")};
const ShownMember<Docent> kDocent[] = {text(&Docent::name, "이름", "nameField")};
const ShownMember<Point> kPoint[] = {text(&Point::name, "이름", "nameField"),
                                     text(&Point::poi, "POI", "poiField"),
                                     text(&Point::ttsName, "TTS 이름", "ttsNameField"),
                                     media(&Point::image, "이미지", "imageField", mediaExt),
                                     text(&Point::tts, "TTS", "ttsField"),
                                     stayTime(&Point::staySec, "대기시간")};
const ShownMember<ExternalApp> kExternalApp[] = {
    text(&ExternalApp::name, "이름", "nameField"),
    media(&ExternalApp::image, "이미지", "imageField", imageExt),
    text(&ExternalApp::packageName, "패키지 이름", "packageNameField")};
const ShownMember<IconInfo> kIconInfo[] = {
    text(&IconInfo::name, "이름", "nameField"),
    media(&IconInfo::image, "이미지", "imageField", imageExt),
    media(&IconInfo::contentsImage, "컨텐츠 이미지", "contentsImageField", mediaExt)};
const ShownMember<MenuInfo> kMenuInfo[] = {
    text(&MenuInfo::name, "이름", "nameField"), text(&MenuInfo::tts, "음성출력", "ttsField"),
    entries(&MenuInfo::imageList, "이미지", "imageList", &mediaExt, "미디어 파일명 입력", 450)};

}  // namespace shown_table

using namespace contents;

// Each specialization returns a span over the whole array, with its length taken from the array's
// size; kDocument serves Contents.
template <>
std::span<const ShownMember<Contents>> shownMembers() {
  return shown_table::kDocument;
}
template <>
std::span<const ShownMember<StandByContents>> shownMembers() {
  return shown_table::kStandBy;
}
template <>
std::span<const ShownMember<PromoteContents>> shownMembers() {
  return shown_table::kPromote;
}
template <>
std::span<const ShownMember<SlotContents>> shownMembers() {
  return shown_table::kSlot;
}
template <>
std::span<const ShownMember<Place>> shownMembers() {
  return shown_table::kPlace;
}
template <>
std::span<const ShownMember<Dest>> shownMembers() {
  return shown_table::kDest;
}
template <>
std::span<const ShownMember<Docent>> shownMembers() {
  return shown_table::kDocent;
}
template <>
std::span<const ShownMember<Point>> shownMembers() {
  return shown_table::kPoint;
}
template <>
std::span<const ShownMember<ExternalApp>> shownMembers() {
  return shown_table::kExternalApp;
}
template <>
std::span<const ShownMember<IconInfo>> shownMembers() {
  return shown_table::kIconInfo;
}
template <>
std::span<const ShownMember<MenuInfo>> shownMembers() {
  return shown_table::kMenuInfo;
}
