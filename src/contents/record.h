#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "contents/json_text.h"

// A record describes its JSON members once, in the order of the file:
//
//   static constexpr auto fields() {
//     return std::tuple{field("name", &Place::name, &Changes::name), ...};
//   }
//
// and everything else follows that list: reading from a tree (naming the place of a fault) and
// straight from the text, both text forms, the comparison and copyWith. A member's type says how
// it is stored: text, integer (missing or null: the value of a new record), list of texts, list
// of records, or a record that may be null.
namespace contents {

template <class Member, class Owner, class Change>
struct Field {
  std::string_view key;
  Member Owner::*member;
  // The copyWith argument that replaces the member; nullptr where the record has its own rule.
  Change change;
  // A key of older files, read when `key` is missing or null (at most one per record).
  std::string_view olderKey = {};
};

template <class Member, class Owner, class Change = std::nullptr_t>
constexpr Field<Member, Owner, Change> field(std::string_view key, Member Owner::*member,
                                             Change change = nullptr,
                                             std::string_view olderKey = {}) {
  return {key, member, change, olderKey};
}

namespace record {

template <class T>
struct IsRecordPtr : std::false_type {};
template <class T>
struct IsRecordPtr<std::shared_ptr<const T>> : std::true_type {
  using Record = T;
};
template <class T>
struct IsRecordList : std::false_type {};
template <class T>
struct IsRecordList<std::vector<std::shared_ptr<const T>>> : std::true_type {
  using Record = T;
};

template <class R, class F>
void forEachField(F&& f) {
  std::apply([&](const auto&... fields) { (f(fields), ...); }, R::fields());
}

// The values of a record made without any member given: the defaults of a missing key.
template <class R>
const R& fresh() {
  static const R record{};
  return record;
}

template <class R>
std::shared_ptr<const R> fromTree(const Json& value, const std::string& where);

template <class R>
std::shared_ptr<const R> fromText(JsonCursor& in);

template <class Member>
void readMember(const ObjectReader& r, std::string_view key, std::string_view olderKey,
                const Member& fallback, Member& out) {
  const char* k = key.data();  // the keys are literals, so they end with a NUL
  if constexpr (std::is_same_v<Member, std::string>) {
    auto text = r.optionalText(k);
    if (!text && !olderKey.empty()) text = r.optionalText(olderKey.data());
    out = text ? std::move(*text) : std::string();
  } else if constexpr (std::is_same_v<Member, std::int64_t>) {
    out = r.integer(k, fallback);
  } else if constexpr (std::is_same_v<Member, std::vector<std::string>>) {
    out = r.texts(k);
  } else if constexpr (IsRecordList<Member>::value) {
    using Item = typename IsRecordList<Member>::Record;
    out.clear();
    const Json* items = r.list(k);
    if (items == nullptr) return;
    out.reserve(items->size());
    const std::string path = r.pathOf(key);
    for (std::size_t i = 0; i < items->size(); ++i)
      out.push_back(fromTree<Item>((*items)[i], path + "[" + std::to_string(i) + "]"));
  } else {
    static_assert(IsRecordPtr<Member>::value, "no JSON form for this member type");
    const Json* object = r.object(k);
    out = object ? fromTree<typename IsRecordPtr<Member>::Record>(*object, r.pathOf(key)) : nullptr;
  }
}

// From a JSON tree; a fault throws ReadError with its place.
template <class R>
std::shared_ptr<const R> fromTree(const Json& value, const std::string& where) {
  const ObjectReader r(value, where);
  R record;
  forEachField<R>([&](const auto& f) {
    readMember(r, f.key, f.olderKey, fresh<R>().*f.member, record.*f.member);
  });
  return std::make_shared<const R>(std::move(record));
}

template <class Member>
void readValue(JsonCursor& in, const Member& fallback, Member& out) {
  if constexpr (std::is_same_v<Member, std::string>) {
    in.text(out);
  } else if constexpr (std::is_same_v<Member, std::int64_t>) {
    out = in.integer(fallback);
  } else if constexpr (std::is_same_v<Member, std::vector<std::string>>) {
    in.texts(out);
  } else if constexpr (IsRecordList<Member>::value) {
    out.clear();
    if (!in.null())
      in.elements([&] { out.push_back(fromText<typename IsRecordList<Member>::Record>(in)); });
  } else {
    out = in.null() ? nullptr : fromText<typename IsRecordPtr<Member>::Record>(in);
  }
}

// Straight from the text. A key given twice takes its last value, as in the tree, and null gives
// the default also after a value.
template <class R>
std::shared_ptr<const R> fromText(JsonCursor& in) {
  R record;
  // The field with an older key: both keys may come in either order, so the values wait for the
  // end of the object.
  std::optional<std::string> current, older;
  std::string* withOlderKey = nullptr;
  in.members([&](std::string_view key) {
    bool taken = false;
    forEachField<R>([&](const auto& f) {
      if (taken) return;
      auto& member = record.*f.member;
      if constexpr (std::is_same_v<std::remove_cvref_t<decltype(member)>, std::string>) {
        if (!f.olderKey.empty() && (key == f.key || key == f.olderKey)) {
          withOlderKey = &member;
          auto& value = key == f.key ? current : older;
          if (in.null()) {
            value.reset();
          } else {
            in.text(value.emplace());
          }
          taken = true;
          return;
        }
      }
      if (key != f.key) return;
      readValue(in, fresh<R>().*f.member, member);
      taken = true;
    });
    if (!taken) in.skip();
  });
  if (withOlderKey != nullptr) {
    if (current) {
      *withOlderKey = std::move(*current);
    } else if (older) {
      *withOlderKey = std::move(*older);
    }
  }
  return std::make_shared<const R>(std::move(record));
}

template <class R>
void write(const R& record, JsonWriter& out);

template <class Member>
void writeValue(const Member& value, JsonWriter& out) {
  if constexpr (std::is_same_v<Member, std::string>) {
    out.text(value);
  } else if constexpr (std::is_same_v<Member, std::int64_t>) {
    out.integer(value);
  } else if constexpr (std::is_same_v<Member, std::vector<std::string>>) {
    out.texts(value);
  } else if constexpr (IsRecordList<Member>::value) {
    out.beginArray();
    for (const auto& item : value) write(*item, out);
    out.endArray();
  } else if (value) {
    write(*value, out);
  } else {
    out.null();
  }
}

// Straight into the text, in either form.
template <class R>
void write(const R& record, JsonWriter& out) {
  out.beginObject();
  forEachField<R>([&](const auto& f) {
    out.key(f.key);
    writeValue(record.*f.member, out);
  });
  out.endObject();
}

template <class R>
Json toTree(const R& record);

template <class Member>
Json treeValue(const Member& value) {
  if constexpr (IsRecordList<Member>::value) {
    Json list = Json::array();
    for (const auto& item : value) list.push_back(toTree(*item));
    return list;
  } else if constexpr (IsRecordPtr<Member>::value) {
    return value ? toTree(*value) : Json(nullptr);
  } else {
    return Json(value);
  }
}

// The JSON tree, which the tests and the fuzz target hold the direct writer against.
template <class R>
Json toTree(const R& record) {
  Json object = Json::object();
  forEachField<R>([&](const auto& f) { object[std::string(f.key)] = treeValue(record.*f.member); });
  return object;
}

// True when both give the same compact text.
template <class R>
bool same(const R& a, const R& b) {
  bool equal = true;
  forEachField<R>(
      [&](const auto& f) { equal = equal && contents::sameJson(a.*f.member, b.*f.member); });
  return equal;
}

// The record with each given argument in place of its member; the others are shared.
template <class R>
R copied(const R& record, typename R::Changes changes) {
  R copy = record;
  forEachField<R>([&](const auto& f) {
    if constexpr (!std::is_null_pointer_v<decltype(f.change)>) {
      if (auto& given = changes.*f.change) copy.*f.member = std::move(*given);
    }
  });
  return copy;
}

// The copyWith argument of R that replaces `member`; nullptr when none does.
template <class R, class Member, class Owner>
std::optional<Member> R::Changes::*changeOf(Member Owner::*member) {
  // Named outside the lambda: g++ gives decltype of a captured parameter another type there.
  using MemberPtr = Member Owner::*;
  using Change = std::optional<Member> R::Changes::*;
  Change found = nullptr;
  forEachField<R>([&](const auto& f) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(f.member)>, MemberPtr> &&
                  std::is_same_v<std::remove_cvref_t<decltype(f.change)>, Change>) {
      if (f.member == member) found = f.change;
    }
  });
  return found;
}

// The JSON key of `member` among R's fields; empty when R does not describe it. The keys are
// literals, so the view's data ends with a NUL.
template <class R, class Member, class Owner>
std::string_view keyOf(Member Owner::*member) {
  using MemberPtr = Member Owner::*;
  std::string_view key;
  forEachField<R>([&](const auto& f) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(f.member)>, MemberPtr>) {
      if (f.member == member) key = f.key;
    }
  });
  return key;
}

}  // namespace record

// The operations of a record, by its fields(): a record is `struct Place : Record<Place>`.
template <class R>
struct Record {
  // Throws ReadError with the place of the first fault; `where` is the JSON path of `value`.
  static std::shared_ptr<const R> fromJson(const Json& value, const std::string& where) {
    return record::fromTree<R>(value, where);
  }
  Json toJson() const { return record::toTree(self()); }
  // Each given argument replaces its member; the others keep theirs. A template, so that R::Changes
  // is named only where R is complete.
  template <class Self = R>
  std::shared_ptr<const Self> copyWith(typename Self::Changes changes) const {
    return std::make_shared<const Self>(record::copied(self(), std::move(changes)));
  }
  // True when both give the same compact text.
  bool sameJson(const R& other) const { return record::same(self(), other); }

 private:
  const R& self() const { return static_cast<const R&>(*this); }
};

}  // namespace contents
