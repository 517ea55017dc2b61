/*
 * Turns a row of the development table into an unlock and gives the icon, label and text the
 * screens show for it. The row constructor looks the kind word up in a fixed table and sends the
 * description through FormatDesc only if it holds a brace, keeping the result in the text arena.
 * The other functions answer from the kind or their arguments alone and change no shared state.
 */
#include "town/PlaceUnlock.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <utility>

#include "data/TextArena.h"
#include "data/sheet/PlaceLvDB.h"
#include "engine/Log.h"

namespace tabiji {

namespace {

// Adv, Invest and Rare have no sheet string: no row can select them.
constexpr std::array<std::pair<std::string_view, PlaceUnlock::Kind>, 10> KIND_STRINGS = {{
    {"place", PlaceUnlock::Kind::Place},
    {"gather", PlaceUnlock::Kind::Gather},
    {"shop", PlaceUnlock::Kind::Shop},
    {"hire", PlaceUnlock::Kind::Hire},
    {"smith", PlaceUnlock::Kind::Smith},
    {"drop", PlaceUnlock::Kind::Drop},
    {"success", PlaceUnlock::Kind::Success},
    {"arare", PlaceUnlock::Kind::AdvRare},
    {"aexp", PlaceUnlock::Kind::AdvExp},
    {"atime", PlaceUnlock::Kind::AdvTime},
}};

}  // namespace

PlaceUnlock::PlaceUnlock(const PlaceLvDBRow& row, TextArena& texts)
    : id(row._uid),
      title(row._title),
      desc(row._desc),
      placeId(row._placeId),
      openId(row._openUid),
      point(row._point),
      val(row._val),
      kind(GetKindByStr(row._kind)) {
  // Most descriptions have nothing to fill in and are viewed as they stand.
  if (desc.find('{') != std::string_view::npos || desc.find('}') != std::string_view::npos) {
    // FormatDesc overwrites the scratch string on each use, so desc must view what Keep returns
    // and not the scratch itself.
    FormatDesc(row._desc, val, texts.Scratch());
    desc = texts.Keep(texts.Scratch());
  }
}

PlaceUnlock::PlaceUnlock(Kind kind, int32_t val, std::string_view title)
    : title(title), val(val), kind(kind) {}

PlaceUnlock::Kind PlaceUnlock::GetKindByStr(std::string_view str) {
  for (const auto& [text, kind] : KIND_STRINGS) {
    if (text == str) return kind;
  }
  return Kind::Unknown;
}

engine::SpriteRef PlaceUnlock::GetSprite() const {
  // The kind's number is the index into the "invests" sprites (Gather gives 3), so renumbering the
  // enum changes the icons.
  return {"invests", static_cast<int32_t>(kind)};
}

bool PlaceUnlock::IsMenu() const {
  return kind == Kind::Gather || kind == Kind::Shop || kind == Kind::Hire;
}

std::string PlaceUnlock::ToStringKind(Kind k, std::string_view mode) {
  // Only the emptiness of `mode` matters; its text is not read.
  if (mode.empty()) return {};
  switch (k) {
    case Kind::Gather:
      return "採集開放";
    case Kind::Hire:
      return "雇用開放";
    case Kind::Smith:
      return "鍛冶屋";
    case Kind::Rare:
      return "採集レア発見";
    case Kind::Success:
      return "採集大成功";
    default:
      return "Unknown";
  }
}

std::string PlaceUnlock::FormatDesc(std::string_view pattern, int32_t val) {
  std::string text;
  FormatDesc(pattern, val, text);
  return text;
}

void PlaceUnlock::FormatDesc(std::string_view pattern, int32_t val, std::string& text) {
  char digits[16];
  // An int32_t needs at most 11 characters, sign included, so to_chars cannot run out of room
  // here.
  const std::string_view number(digits, std::to_chars(digits, std::end(digits), val).ptr);
  // Cleared before the pattern is read, so `pattern` must not view `text`.
  text.clear();
  text.reserve(pattern.size() + number.size());
  bool malformed = false;
  size_t i = 0;
  while (i < pattern.size()) {
    // npos is the largest size_t, so the minimum is the nearer brace, or npos when neither kind is
    // left.
    const size_t brace = std::min(pattern.find('{', i), pattern.find('}', i));
    // Without a brace the length is still larger than the rest, and substr cuts it to the tail,
    // which is added before the loop ends.
    text.append(pattern.substr(i, brace - i));
    if (brace == std::string_view::npos) break;
    i = brace;
    const char c = pattern[i];
    // With val 5, "+{0}% {{x}}" becomes "+5% {x}".
    if (c == '{' && pattern.substr(i, 3) == "{0}") {
      text += number;
      i += 3;
    } else if (i + 1 < pattern.size() && pattern[i + 1] == c) {
      text += c;
      i += 2;
    } else {
      // Only this one brace is copied and the scan goes on behind it, so "{1}" comes out
      // unchanged. The flag keeps it to one warning per pattern.
      malformed = true;
      text += c;
      ++i;
    }
  }
  // A damaged cell must not stop the tables from loading; show it as written.
  if (malformed) engine::Log::Warning("town", "Unexpected brace in desc:" + std::string(pattern));
}

}  // namespace tabiji
