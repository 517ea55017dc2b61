#include "bridge/RichText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tabiji::app {
namespace {

// The label style "m1": the skin's accent (Material orange on the dark theme), bold.
constexpr std::string_view STYLE_M1_COLOR = "#ffcc80";
// Qt draws no gradient in text: a warm gold stands in for the game's gradient
// preset and for any gradient whose first colour cannot be read.
constexpr std::string_view GRADIENT_COLOR = "#ffe082";

// Inline sprites by index: money, stones, place points (as in the status bar).
constexpr std::string_view SPRITES[] = {"💰", "💎", "🚩"};

struct NamedColor {
  std::string_view name;
  std::string_view hex;
};
// The game's colour names and their values; the first eight are the ones its
// texts use, the rest are accepted so a new text cannot lose its colour.
constexpr NamedColor NAMED_COLORS[] = {
    {"black", "#000000"},   {"blue", "#0000ff"},      {"green", "#00ff00"},
    {"orange", "#ff8000"},  {"purple", "#a020f0"},    {"red", "#ff0000"},
    {"white", "#ffffff"},   {"yellow", "#ffff00"},    {"aqua", "#00ffff"},
    {"cyan", "#00ffff"},    {"brown", "#a52a2a"},     {"darkblue", "#0000a0"},
    {"fuchsia", "#ff00ff"}, {"magenta", "#ff00ff"},   {"grey", "#808080"},
    {"gray", "#808080"},    {"lightblue", "#add8e6"}, {"lime", "#00ff00"},
    {"maroon", "#800000"},  {"navy", "#000080"},      {"olive", "#808000"},
    {"silver", "#c0c0c0"},  {"teal", "#008080"},
};

// Qt's <font size="1".."7"> scale the label's font by these factors.
constexpr double FONT_SCALES[] = {0.7, 0.8, 1.0, 1.2, 1.5, 2.0, 2.4};
constexpr int NORMAL_SIZE = 3;
// Size 1 would draw body text below the smallest size the skin allows.
constexpr int MIN_SIZE = 2;

// A '<' further than this from its '>' starts no tag: tags are short, and a
// stray '<' in a long text must not swallow it.
constexpr std::size_t MAX_TAG_LENGTH = 128;

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string Lower(std::string_view s) {
  std::string lower(s);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string_view Unquote(std::string_view s) {
  s = Trim(s);
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
    s = s.substr(1, s.size() - 2);
  }
  return s;
}

// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa" (lower case) as Qt reads colours:
// "#rrggbb", or "#aarrggbb" when not opaque. Nullopt for anything else.
std::optional<std::string> HexColor(std::string_view value) {
  if (value.empty() || value.front() != '#') return std::nullopt;
  std::string digits(value.substr(1));
  if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) {
    return std::nullopt;
  }
  for (char c : digits) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
  }
  if (digits.size() <= 4) {
    std::string wide;
    for (char c : digits) wide += {c, c};
    digits = wide;
  }
  std::string rgb = digits.substr(0, 6);
  std::string alpha = digits.size() == 8 ? digits.substr(6) : "ff";
  return alpha == "ff" ? "#" + rgb : "#" + alpha + rgb;
}

// A colour value as the game writes it (quoted or not, a name or hex), or empty.
std::string ColorValue(std::string_view raw) {
  std::string value = Lower(Unquote(raw));
  if (std::optional<std::string> hex = HexColor(value)) return *hex;
  for (const NamedColor& named : NAMED_COLORS) {
    if (named.name == value) return std::string(named.hex);
  }
  return {};
}

// The Qt font size step nearest a relative size ("150%", "1.5em"); 0 keeps
// the size around it (an absolute or unreadable size).
int SizeStep(std::string_view raw) {
  std::string value = Lower(Unquote(raw));
  double divisor = 0.0;
  if (value.size() > 1 && value.back() == '%') {
    value.pop_back();
    divisor = 100.0;
  } else if (value.size() > 2 && value.ends_with("em")) {
    value.resize(value.size() - 2);
    divisor = 1.0;
  } else {
    return 0;
  }
  char* end = nullptr;
  double number = std::strtod(value.c_str(), &end);
  if (end != value.c_str() + value.size()) return 0;
  double ratio = number / divisor;
  if (!std::isfinite(ratio) || ratio <= 0.0) return 0;
  int best = NORMAL_SIZE;
  double bestDistance = INFINITY;
  for (int step = 1; step <= 7; ++step) {
    double distance = std::fabs(std::log(ratio / FONT_SCALES[step - 1]));
    if (distance < bestDistance) {
      bestDistance = distance;
      best = step;
    }
  }
  return std::max(best, MIN_SIZE);
}

struct Tag {
  bool closing = false;
  std::string name;  // lower case; "#" for the bare colour tag
  std::string value;
  std::vector<std::pair<std::string, std::string>> attributes;

  std::string Attribute(std::string_view key) const {
    for (const auto& [k, v] : attributes) {
      if (k == key) return v;
    }
    return {};
  }
};

// A value after '=' starting at `pos`: quoted, or up to the next blank.
std::optional<std::string> ReadValue(std::string_view s, std::size_t& pos) {
  if (pos < s.size() && (s[pos] == '"' || s[pos] == '\'')) {
    std::size_t close = s.find(s[pos], pos + 1);
    if (close == std::string_view::npos) return std::nullopt;
    std::string value(s.substr(pos + 1, close - pos - 1));
    pos = close + 1;
    return value;
  }
  std::size_t start = pos;
  while (pos < s.size() && !IsBlank(s[pos])) ++pos;
  return std::string(s.substr(start, pos - start));
}

// The text between '<' and '>' as a tag, or nullopt when it is not shaped like one.
std::optional<Tag> ParseTag(std::string_view inner) {
  Tag tag;
  if (!inner.empty() && inner.front() == '/') {
    tag.closing = true;
    inner.remove_prefix(1);
  }
  if (inner.empty()) return std::nullopt;
  if (inner.front() == '#') {
    if (tag.closing) return std::nullopt;
    for (char c : inner.substr(1)) {
      if (!std::isalnum(static_cast<unsigned char>(c))) return std::nullopt;
    }
    tag.name = "#";
    tag.value = std::string(inner);
    return tag;
  }
  if (!IsAsciiLetter(inner.front())) return std::nullopt;
  std::size_t pos = 0;
  while (pos < inner.size() && (std::isalnum(static_cast<unsigned char>(inner[pos])) ||
                                inner[pos] == '-' || inner[pos] == '_')) {
    ++pos;
  }
  tag.name = Lower(inner.substr(0, pos));
  if (pos < inner.size() && inner[pos] == '=') {
    ++pos;
    std::optional<std::string> value = ReadValue(inner, pos);
    if (!value) return std::nullopt;
    tag.value = std::move(*value);
  }
  while (true) {
    while (pos < inner.size() && IsBlank(inner[pos])) ++pos;
    if (pos == inner.size()) break;
    // "<br/>": a self-closing slash at the end.
    if (inner[pos] == '/' && pos + 1 == inner.size()) break;
    std::size_t keyStart = pos;
    while (pos < inner.size() && (IsAsciiLetter(inner[pos]) || inner[pos] == '-')) ++pos;
    if (pos == keyStart) return std::nullopt;
    std::string key = Lower(inner.substr(keyStart, pos - keyStart));
    std::string value;
    if (pos < inner.size() && inner[pos] == '=') {
      ++pos;
      std::optional<std::string> read = ReadValue(inner, pos);
      if (!read) return std::nullopt;
      value = std::move(*read);
    }
    tag.attributes.emplace_back(std::move(key), std::move(value));
  }
  return tag;
}

// An index written as decimal digits alone, or -1.
int SpriteIndex(std::string_view value) {
  value = Unquote(value);
  if (value.empty() || value.size() > 4) return -1;
  int index = 0;
  for (char c : value) {
    if (c < '0' || c > '9') return -1;
    index = index * 10 + (c - '0');
  }
  return index;
}

// One pass over the game's text. Tag state is kept as the game's renderer
// keeps it (a stack per kind, so tags may cross or stay open), and each run of
// text of one look is written in its own closed tags: the output is balanced
// whatever the input.
class Converter {
 public:
  std::string Convert(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
      char c = text[i];
      if (c == '<') {
        std::size_t end = TagEnd(text, i);
        if (end != std::string_view::npos) {
          std::string_view inner = text.substr(i + 1, end - i - 1);
          if (noparse_) {
            if (Lower(Trim(inner)) == "/noparse") {
              noparse_ = false;
              i = end + 1;
              continue;
            }
          } else if (std::optional<Tag> tag = ParseTag(inner)) {
            Apply(*tag);
            i = end + 1;
            continue;
          }
        }
        Put("&lt;");
      } else if (c == '\n') {
        Break();
      } else if (c == ' ' || c == '\t') {
        Space();
      } else if (c == '&') {
        Put("&amp;");
      } else if (c == '>') {
        Put("&gt;");
      } else if (c == '"') {
        Put("&quot;");
      } else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) {
        Put(std::string_view(&text[i], 1));
      }
      // Other control characters ('\r' of "\r\n" among them) draw nothing.
      ++i;
    }
    Flush();
    return std::move(out_);
  }

 private:
  enum class LayerKind { Color, Style, Gradient };
  // One open colour, style or gradient tag; the newest with a colour wins.
  struct Layer {
    LayerKind kind;
    std::string color;  // empty: keeps the colour around it
    bool bold = false;
  };
  struct Look {
    std::string color;
    int size = NORMAL_SIZE;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool operator==(const Look&) const = default;
  };

  static std::size_t TagEnd(std::string_view text, std::size_t open) {
    std::size_t limit = std::min(text.size(), open + 1 + MAX_TAG_LENGTH);
    for (std::size_t j = open + 1; j < limit; ++j) {
      if (text[j] == '>') return j;
      if (text[j] == '<' || text[j] == '\n') break;
    }
    return std::string_view::npos;
  }

  void Apply(const Tag& tag) {
    const std::string& name = tag.name;
    if (name == "#") {
      layers_.push_back({LayerKind::Color, HexColor(Lower(tag.value)).value_or(""), false});
    } else if (name == "color") {
      if (tag.closing) {
        Pop(LayerKind::Color);
      } else {
        layers_.push_back({LayerKind::Color, ColorValue(tag.value), false});
      }
    } else if (name == "style") {
      if (tag.closing) {
        Pop(LayerKind::Style);
      } else if (Lower(Unquote(tag.value)) == "m1") {
        layers_.push_back({LayerKind::Style, std::string(STYLE_M1_COLOR), true});
      } else {
        layers_.push_back({LayerKind::Style, "", false});
      }
    } else if (name == "gradient") {
      if (tag.closing) {
        Pop(LayerKind::Gradient);
      } else {
        std::string color = ColorValue(tag.value);
        if (color.empty()) color = GRADIENT_COLOR;
        layers_.push_back({LayerKind::Gradient, std::move(color), false});
      }
    } else if (name == "size") {
      if (!tag.closing) {
        sizes_.push_back(SizeStep(tag.value));
      } else if (!sizes_.empty()) {
        sizes_.pop_back();
      }
    } else if (name == "b") {
      Count(bold_, tag.closing);
    } else if (name == "i") {
      Count(italic_, tag.closing);
    } else if (name == "u") {
      Count(underline_, tag.closing);
    } else if (name == "s") {
      Count(strike_, tag.closing);
    } else if (name == "br") {
      if (!tag.closing) Break();
    } else if (name == "noparse") {
      if (!tag.closing) noparse_ = true;
    } else if (name == "sprite") {
      if (tag.closing) return;
      int index = SpriteIndex(tag.value);
      if (index < 0) index = SpriteIndex(tag.Attribute("index"));
      if (index >= 0 && index < static_cast<int>(std::size(SPRITES))) Put(SPRITES[index]);
    }
    // Any other tag is dropped; its text stays.
  }

  static void Count(int& depth, bool closing) {
    depth = closing ? std::max(0, depth - 1) : depth + 1;
  }

  void Pop(LayerKind kind) {
    for (auto it = layers_.rbegin(); it != layers_.rend(); ++it) {
      if (it->kind == kind) {
        layers_.erase(std::next(it).base());
        return;
      }
    }
  }

  Look Current() const {
    Look look;
    for (auto it = layers_.rbegin(); it != layers_.rend(); ++it) {
      if (!it->color.empty()) {
        look.color = it->color;
        break;
      }
    }
    for (auto it = sizes_.rbegin(); it != sizes_.rend(); ++it) {
      if (*it != 0) {
        look.size = *it;
        break;
      }
    }
    look.bold = bold_ > 0 || std::any_of(layers_.begin(), layers_.end(),
                                         [](const Layer& layer) { return layer.bold; });
    look.italic = italic_ > 0;
    look.underline = underline_ > 0;
    look.strike = strike_ > 0;
    return look;
  }

  // Adds visible markup to the run of the current look.
  void Put(std::string_view markup) {
    Look look = Current();
    if (!run_.empty() && !(look == runLook_)) Flush();
    runLook_ = std::move(look);
    run_ += markup;
    lineStart_ = false;
    afterSpace_ = false;
  }

  // Qt drops spaces at a line's start and folds runs of them; TMP draws each.
  void Space() {
    Put(lineStart_ || afterSpace_ ? "&nbsp;" : " ");
    afterSpace_ = true;
  }

  void Break() {
    Put("<br>");
    lineStart_ = true;
  }

  void Flush() {
    if (run_.empty()) return;
    const Look& look = runLook_;
    std::string close;
    bool font = !look.color.empty() || look.size != NORMAL_SIZE;
    if (font) {
      out_ += "<font";
      if (!look.color.empty()) out_ += " color=\"" + look.color + "\"";
      if (look.size != NORMAL_SIZE) out_ += " size=\"" + std::to_string(look.size) + "\"";
      out_ += ">";
      close = "</font>";
    }
    auto wrap = [&](bool on, std::string_view name) {
      if (!on) return;
      out_ += "<" + std::string(name) + ">";
      close.insert(0, "</" + std::string(name) + ">");
    };
    wrap(look.bold, "b");
    wrap(look.italic, "i");
    wrap(look.underline, "u");
    wrap(look.strike, "s");
    out_ += run_;
    out_ += close;
    run_.clear();
  }

  std::vector<Layer> layers_;
  std::vector<int> sizes_;  // 0: an unreadable size, which keeps the one around it
  int bold_ = 0;
  int italic_ = 0;
  int underline_ = 0;
  int strike_ = 0;
  bool noparse_ = false;
  bool lineStart_ = true;
  bool afterSpace_ = false;
  Look runLook_;
  std::string run_;
  std::string out_;
};

}  // namespace

std::string RichTextToStyledText(std::string_view gameText) {
  return Converter().Convert(gameText);
}

std::string_view TrailingSprite(std::string_view styledText) {
  for (const std::string_view sprite : SPRITES) {
    if (styledText.ends_with(sprite)) return sprite;
  }
  return {};
}

}  // namespace tabiji::app
