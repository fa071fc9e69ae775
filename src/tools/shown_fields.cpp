/*
 * Builds, for each kind of record, a fixed table of the fields its screen shows: the member, its
 * JSON key, caption, control name, value kind, allowed extensions and flags. The helpers text,
 * media, entries and stayTime each fill a ShownMember for one sort of member. They place the
 * member pointer in a different slot for each sort: string, list of strings or number. keyOf finds
 * the JSON key by matching the member pointer against the field description of D. The shownMembers
 * specializations hand the tables out as spans over namespace-scope arrays, so the spans stay
 * valid for the whole run.
 */
#include "tools/shown_fields.h"

#include <tuple>
#include <type_traits>

#include "contents/media_ext.h"

namespace tools {

namespace {

using namespace contents;

// The JSON key of `member` in the description of D's fields.
template <class D, class M, class Owner>
const char* keyOf(M Owner::*member) {
  // Stays nullptr when no described field of D has this member, and keyOf then answers nullptr.
  const char* key = nullptr;
  const auto same = [&](const auto& described) {
    // Only described fields whose member pointer has exactly the type M Owner::* are compared;
    // fields of other types are skipped at compile time, where comparing them would not compile.
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(described.member)>, M Owner::*>) {
      // The keys are literals: they end with a NUL.
      if (described.member == member) key = described.key.data();
    }
  };
  // Folds over every element of the tuple that D::fields() returns, calling same on each; if two
  // entries held the same member, the later one would win.
  std::apply([&](const auto&... described) { (same(described), ...); }, D::fields());
  return key;
}

// What a field is beyond its member, caption and control.
struct Look {
  // The defaults give an optional field with no hint and no tooltip, which is what most table
  // entries use.
  bool required = false;
  const char* hint = "";
  const char* tooltip = "";
};

// D is the record whose description names the member: R itself, or a kind of slot for what all
// kinds share.
template <class R, class D = R>
ShownMember<R> text(std::string R::*member, const char* label, const char* control,
                    Look look = {}) {
  // A text field carries no extensions and is no list; it takes required, hint and tooltip from
  // look, and the string member goes in the first member slot.
  return {{keyOf<D>(member), label, control, ValueKind::Text, nullptr, look.required, false,
           look.hint, look.tooltip},
          member};
}
template <class R, class D = R>
ShownMember<R> media(std::string R::*member, const char* label, const char* control,
                     const std::vector<std::string>& extensions, Look look = {}) {
  // Only look.hint is passed on: a media field is never marked required here and gets no tooltip.
  // Only the address of extensions is kept, so the list must outlive the table; the tables pass
  // the lists from media_ext.h.
  return {
      {keyOf<D>(member), label, control, ValueKind::Media, &extensions, false, false, look.hint},
      member};
}
// A list of names: each entry is needed. `extensions` nullptr: no media.
template <class R>
ShownMember<R> entries(std::vector<std::string> R::*member, const char* label, const char* control,
                       const std::vector<std::string>* extensions) {
  // For example, movieList with &movieExt becomes a Media list, while poiList with nullptr becomes
  // a Text list.
  const ValueKind kind = extensions != nullptr ? ValueKind::Media : ValueKind::Text;
  // Both flags are set, and the list member goes in the second member slot, with nullptr in the
  // first.
  return {{keyOf<R>(member), label, control, kind, extensions, true, true}, nullptr, member};
}
template <class R>
ShownMember<R> stayTime(std::int64_t R::*member, const char* label, const char* hint = "") {
  // The control is always "staySecField", and the third argument is the hint: in kPromote, "초 입력"
  // is the hint, not a control name.
  return {
      {keyOf<R>(member), label, "staySecField", ValueKind::StayTime, nullptr, false, false, hint},
      nullptr,
      nullptr,
      member};
}

const ShownMember<Contents> kDocument[] = {
    media(&Contents::logoImage, "로고", "logoField", imageExt, {.hint = "파일명 입력"})};
const ShownMember<StandByContents> kStandBy[] = {
    entries(&StandByContents::movieList, "영상", "movieList", &movieExt)};
const ShownMember<PromoteContents> kPromote[] = {
    stayTime(&PromoteContents::staySec, "대기 시간", "초 입력"),
    entries(&PromoteContents::poiList, "POI", "poiList", nullptr),
    entries(&PromoteContents::movieList, "영상", "movieList", &movieExt)};
// D is AccompanyContents here, so the keys of the slot's name and icon come from that description
// rather than from SlotContents.
const ShownMember<SlotContents> kSlot[] = {
    text<SlotContents, AccompanyContents>(&SlotContents::name, "이름", "nameField",
                                          {.required = true}),
    media<SlotContents, AccompanyContents>(&SlotContents::icon, "아이콘", "iconField", imageExt)};
const ShownMember<Place> kPlace[] = {
    text(&Place::name, "이름", "nameField",
         {.required = true, .tooltip = "화면에 표시되는 이름(필수)"}),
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
    entries(&MenuInfo::imageList, "이미지", "imageList", &mediaExt)};

}  // namespace

// Each specialization returns a span over its static array; callers may keep it for as long as the
// program runs.
template <>
std::span<const ShownMember<Contents>> shownMembers() {
  return kDocument;
}
template <>
std::span<const ShownMember<StandByContents>> shownMembers() {
  return kStandBy;
}
template <>
std::span<const ShownMember<PromoteContents>> shownMembers() {
  return kPromote;
}
template <>
std::span<const ShownMember<SlotContents>> shownMembers() {
  return kSlot;
}
template <>
std::span<const ShownMember<Place>> shownMembers() {
  return kPlace;
}
template <>
std::span<const ShownMember<Dest>> shownMembers() {
  return kDest;
}
template <>
std::span<const ShownMember<Docent>> shownMembers() {
  return kDocent;
}
template <>
std::span<const ShownMember<Point>> shownMembers() {
  return kPoint;
}
template <>
std::span<const ShownMember<ExternalApp>> shownMembers() {
  return kExternalApp;
}
template <>
std::span<const ShownMember<IconInfo>> shownMembers() {
  return kIconInfo;
}
template <>
std::span<const ShownMember<MenuInfo>> shownMembers() {
  return kMenuInfo;
}

}  // namespace tools
