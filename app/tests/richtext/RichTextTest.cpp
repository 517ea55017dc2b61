/*
 * Checks the conversion of the game's rich text to Qt's styled text in two ways. Tables of cases
 * give the exact output for an input, grouped by kind of tag, and one parameterised test runs them
 * all. Then random mixtures of pieces are converted and read back by a small strict parser, which
 * accepts just the markup the converter may write and returns the visible text, so output can be
 * judged without its exact form being written down.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/RichText.h"

namespace tabiji::app {
namespace {

// One conversion: `what` names the case in failures, `in` is the game's text and `out` must be met
// character for character, including the order of attributes and of nested tags.
struct Case {
  const char* what;
  std::string in;
  std::string out;
};

// GoogleTest finds this by argument lookup and prints a parameter with it, so it has to stay in
// the namespace of Case; otherwise a failing case would be shown as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.what;
}

// Holds no state. Each table below is fed to the same test, so a new group of cases needs another
// instantiation and no new test body.
class RichTextCase : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextCase, Converts) {
  const Case& c = GetParam();
  EXPECT_EQ(RichTextToStyledText(c.in), c.out) << c.what << "\n  in: " << c.in;
}

// What the style m1 turns into. The colour is the outer tag and bold the inner one, and the
// closers mirror that order, as properly nested output requires.
const std::string M1 = "<font color=\"#ffcc80\"><b>";
const std::string M1_END = "</b></font>";

// The game puts alpha last and Qt puts it first, so #ff000080 becomes #80ff0000. Short forms
// double each digit first: #f008 is ff, 00, 00 and 88, giving #88ff0000. The names have the game's
// values, not those of CSS: green is #00ff00 and orange #ff8000. Nested colours are not nested in
// the output; the outer run is closed, the inner one written, and the outer colour opened again
// for the text after it. A value that can't be read loses its tag but keeps its text.
INSTANTIATE_TEST_SUITE_P(
    Colors, RichTextCase,
    ::testing::Values(
        Case{"name", "<color=red>a</color>", "<font color=\"#ff0000\">a</font>"},
        Case{"quoted name", "<color=\"orange\">a</color>", "<font color=\"#ff8000\">a</font>"},
        Case{"single-quoted name", "<color='green'>a</color>", "<font color=\"#00ff00\">a</font>"},
        Case{"upper-case tag and name", "<COLOR=Yellow>a</Color>",
             "<font color=\"#ffff00\">a</font>"},
        Case{"#rrggbb", "<color=#90EE90>a</color>", "<font color=\"#90ee90\">a</font>"},
        Case{"#rrggbbaa becomes Qt's #aarrggbb", "<color=#ff000080>a</color>",
             "<font color=\"#80ff0000\">a</font>"},
        Case{"opaque alpha is left out", "<color=#ff0000ff>a</color>",
             "<font color=\"#ff0000\">a</font>"},
        Case{"#rgb", "<color=#f80>a</color>", "<font color=\"#ff8800\">a</font>"},
        Case{"#rgba", "<color=#f008>a</color>", "<font color=\"#88ff0000\">a</font>"},
        Case{"unknown name keeps the text", "<color=nosuch>a</color>b", "ab"},
        Case{"bad hex length keeps the text", "<color=#12345>a</color>b", "ab"},
        Case{"bare tag without value", "<color>a</color>", "a"},
        Case{"unclosed colour runs to the end", "<color=\"orange\">G(0) ",
             "<font color=\"#ff8000\">G(0) </font>"},
        Case{"nested colours come back", "<color=red>a<color=yellow>b</color>c</color>d",
             "<font color=\"#ff0000\">a</font><font color=\"#ffff00\">b</font>"
             "<font color=\"#ff0000\">c</font>d"},
        Case{"closers without openers do nothing", "</color>a</b></size></style></gradient>",
             "a"}));

// A hex value directly after the bracket acts as a colour tag. It usually has no closer, so it
// lasts until the next colour or the end of the text, and a closing color tag ends it too.
INSTANTIATE_TEST_SUITE_P(
    BareColorTags, RichTextCase,
    ::testing::Values(
        Case{"item name colour", "<#90ee90>銅の剣", "<font color=\"#90ee90\">銅の剣</font>"},
        Case{"upper case hex", "<#FF6347>x", "<font color=\"#ff6347\">x</font>"},
        Case{"the next colour tag takes over", "<#90ee90>a<#ff6347>b",
             "<font color=\"#90ee90\">a</font><font color=\"#ff6347\">b</font>"},
        Case{"</color> ends it", "<#ff6347>a</color>b", "<font color=\"#ff6347\">a</font>b"},
        Case{"with alpha", "<#ff634780>a", "<font color=\"#80ff6347\">a</font>"},
        Case{"not hex keeps the text", "<#zz>a", "a"}));

// Relative sizes are mapped to Qt's steps of 1 to 7, where 3 is the normal size and is written as
// no tag at all. So 50% gives 2, 120% gives 4, 150% and 1.5em give 5, 200% gives 6, and 240% or
// more gives 7. An absolute size changes nothing but still has to be paired with its closer: in
// the case with 24 inside 200%, the inner closer must not end the outer size, or c would be drawn
// at normal size.
INSTANTIATE_TEST_SUITE_P(
    Sizes, RichTextCase,
    ::testing::Values(
        Case{"200% is Qt size 6", "<size=200%>64</size>", "<font size=\"6\">64</font>"},
        Case{"150% is Qt size 5", "<size=150%>64</size>", "<font size=\"5\">64</font>"},
        Case{"100% is the label's own size", "<size=100%>64</size>", "64"},
        Case{"120% is Qt size 4", "<size=120%>a", "<font size=\"4\">a</font>"},
        Case{"240% and beyond is size 7", "<size=400%>a", "<font size=\"7\">a</font>"},
        Case{"small sizes stop at size 2", "<size=50%>a", "<font size=\"2\">a</font>"},
        Case{"em", "<size=1.5em>a", "<font size=\"5\">a</font>"},
        Case{"quoted", "<size=\"200%\">a", "<font size=\"6\">a</font>"},
        Case{"nested sizes come back", "<size=200%>a<size=150%>b</size>c</size>d",
             "<font size=\"6\">a</font><font size=\"5\">b</font><font size=\"6\">c</font>d"},
        Case{"absolute size keeps the size around it", "<size=200%>a<size=24>b</size>c</size>d",
             "<font size=\"6\">abc</font>d"},
        Case{"unreadable size", "<size=abc%>a<size=-5%>b<size=%>c", "abc"},
        Case{"colour and size in one font tag", "<size=150%><color=red>a",
             "<font color=\"#ff0000\" size=\"5\">a</font>"}));

// The innermost colour wins, whether it comes from a style or a colour tag, while the boldness of
// a style lasts as long as the style is open. In the case of red inside m1, a is red and bold, and
// b after it returns to the style's own colour. A gradient comes out as one flat colour, since the
// output has just a font colour to hold it.
INSTANTIATE_TEST_SUITE_P(
    StylesAndGradients, RichTextCase,
    ::testing::Values(
        Case{"quoted style", "<style=\"m1\">HP</style> 10 ", M1 + "HP" + M1_END + " 10 "},
        Case{"unquoted style", "<style=m1>[頻度]</style> 1.5秒 ",
             M1 + "[頻度]" + M1_END + " 1.5秒 "},
        Case{"unknown style keeps the text", "<style=H1>a</style>b", "ab"},
        Case{"style over colour, colour after", "<color=red><style=m1>a</style>b</color>",
             M1 + "a" + M1_END + "<font color=\"#ff0000\">b</font>"},
        Case{"colour inside a style wins and stays bold", "<style=m1><color=red>a</color>b",
             "<font color=\"#ff0000\"><b>a</b></font>" + M1 + "b" + M1_END},
        Case{"gradient preset", "<gradient=\"c1\">LV</gradient> 5",
             "<font color=\"#ffe082\">LV</font> 5"},
        Case{"gradient of a colour", "<gradient=#00ff00>a</gradient>",
             "<font color=\"#00ff00\">a</font>"},
        Case{"unclosed gradient", "<gradient=c1>a", "<font color=\"#ffe082\">a</font>"}));

// An index is replaced by one emoji, which takes on the font tag around it like other text. An
// index that is unknown or not a number leaves no gap: a, b and c close up to abc.
INSTANTIATE_TEST_SUITE_P(
    Sprites, RichTextCase,
    ::testing::Values(Case{"money", "<sprite=0>", "💰"}, Case{"stones", "<sprite=1>", "💎"},
                      Case{"place points", "<sprite=2>", "🚩"},
                      Case{"unknown index draws nothing", "a<sprite=3>b<sprite=x>c", "abc"},
                      Case{"index attribute", "<sprite index=1>", "💎"},
                      Case{"asset and index", "<sprite=\"icons\" index=2>", "🚩"},
                      Case{"coloured", "<color=red><sprite=0></color>",
                           "<font color=\"#ff0000\">💰</font>"},
                      Case{"closing sprite tag", "a</sprite>", "a"}));

// Styled text folds runs of blanks, so the first space is kept plain and those after it become
// non-breaking: three spaces give one plain and two non-breaking. At the start of a line even the
// first is non-breaking, as a plain one would vanish. A run continues across tags, which is why
// the space after the opening bold tag is non-breaking. The control character case joins two
// literals because a b straight after \x01 would be read as one more hex digit.
INSTANTIATE_TEST_SUITE_P(
    LinesAndSpaces, RichTextCase,
    ::testing::Values(Case{"newline", "a\nb", "a<br>b"}, Case{"CR LF", "a\r\nb", "a<br>b"},
                      Case{"br tag", "a<br>b<BR/>c", "a<br>b<br>c"},
                      Case{"space at a line's start", "a\n b", "a<br>&nbsp;b"},
                      Case{"leading space", " a", "&nbsp;a"},
                      Case{"runs of spaces", "a   b", "a &nbsp;&nbsp;b"},
                      Case{"spaces around a tag", "a <b> b", "a <b>&nbsp;b</b>"},
                      Case{"tab", "a\tb", "a b"},
                      Case{"control characters", std::string("a\x01") + "b\x7f", "ab"}));

// Openers are counted, so two bold tags need two closers before the text turns plain. When tags
// cross, the output can't copy their order: at the color closer both tags are closed and bold is
// opened again for c. Inside noparse, markup is escaped and shown as text, up to the end if it is
// not closed.
INSTANTIATE_TEST_SUITE_P(
    BoldItalicAndOthers, RichTextCase,
    ::testing::Values(
        Case{"each on its own", "<b>a</b><i>b</i><u>c</u><s>d</s>",
             "<b>a</b><i>b</i><u>c</u><s>d</s>"},
        Case{"together", "<b><i><u><s>x", "<b><i><u><s>x</s></u></i></b>"},
        Case{"counted", "<b><b>a</b>b</b>c", "<b>ab</b>c"},
        Case{"crossing tags", "<color=red>a<b>b</color>c</b>d",
             "<font color=\"#ff0000\">a</font><font color=\"#ff0000\"><b>b</b></font><b>c</b>d"},
        Case{"unknown tags are dropped", "<mark=#ffff00>a</mark><nobr>b</nobr><lowercase>C", "abC"},
        Case{"noparse", "<noparse><color=red>&</noparse>x", "&lt;color=red&gt;&amp;x"},
        Case{"unclosed noparse", "<noparse><b>", "&lt;b&gt;"}));

// A bracket that does not begin a well-formed tag is shown as text, and reading goes on right
// after it, so in the case of a bracket inside a tag the italic tag still works. A tag has to end
// on its own line and within a limited distance; 200 letters are too many. Entities in the input
// are not decoded: the ampersand is escaped again, so the player sees them as typed.
INSTANTIATE_TEST_SUITE_P(
    StrayMarkup, RichTextCase,
    ::testing::Values(
        Case{"comparison", "x < y > z", "x &lt; y &gt; z"}, Case{"heart", "<3", "&lt;3"},
        Case{"less-than before a number", "1<2", "1&lt;2"}, Case{"at the end", "a<", "a&lt;"},
        Case{"empty tag", "<>", "&lt;&gt;"}, Case{"empty closer", "</>", "&lt;/&gt;"},
        Case{"no name", "<=3>", "&lt;=3&gt;"},
        Case{"not shaped like a tag", "a<b & c>d", "a&lt;b &amp; c&gt;d"},
        Case{"unclosed tag", "<color=red", "&lt;color=red"},
        Case{"a '<' inside a tag", "<b<i>x", "&lt;b<i>x</i>"},
        Case{"unterminated quote", "<color=\"red>x", "&lt;color=&quot;red&gt;x"},
        Case{"a tag does not run over a line", "<color=red\n>x", "&lt;color=red<br>&gt;x"},
        Case{"a tag far from its '>'", "<color=" + std::string(200, 'a') + ">",
             "&lt;color=" + std::string(200, 'a') + "&gt;"},
        Case{"ampersand and entities stay text", "A&B &lt; &amp;", "A&amp;B &amp;lt; &amp;amp;"},
        Case{"quotes", "\"a\"", "&quot;a&quot;"}));

// Tags that Qt would act on itself, such as font, img and a, are dropped like unknown ones,
// because the game's text must not reach Qt as markup of its own. A stray quote either makes the
// value unreadable, which drops the tag, or makes the piece no tag at all, which shows it as text.
INSTANTIATE_TEST_SUITE_P(
    NoInjection, RichTextCase,
    ::testing::Values(Case{"Qt font tag", "<font color=red size=7>x</font>", "x"},
                      Case{"image", "<img src=\"file:///etc/passwd\">x", "x"},
                      Case{"link", "<a href=\"http://example.com\">x</a>", "x"},
                      Case{"heading and lists", "<h1>a</h1><ul><li>b</li></ul>", "ab"},
                      Case{"value that tries to close the attribute", "<color=\"red\\\" size=7\">x",
                           "x"},
                      Case{"quote that tries to open an attribute", "<color=red\" size=\"7>x",
                           "&lt;color=red&quot; size=&quot;7&gt;x"}));

// Texts exactly as the game writes them.
INSTANTIATE_TEST_SUITE_P(
    GameTexts, RichTextCase,
    ::testing::Values(
        Case{"not enough stones", "<sprite=1>が足りません", "💎が足りません"},
        Case{"not enough points", "<sprite=2>が足りません\n探索で入手可能",
             "🚩が足りません<br>探索で入手可能"},
        Case{"skip confirmation", "スキップしますか?\n消費<sprite=1>:5",
             "スキップしますか?<br>消費💎:5"},
        Case{"advert reward", "<sprite=1>を10個入手", "💎を10個入手"},
        Case{"money counter", "1200<sprite=0>", "1200💰"},
        Case{"status description",
             "<style=\"m1\">HP</style> 10 <style=\"m1\">物攻</style> 5 "
             "<style=\"m1\">Crit%</style> 3% <style=\"m1\">攻撃ひきつけ</style>",
             M1 + "HP" + M1_END + " 10 " + M1 + "物攻" + M1_END + " 5 " + M1 + "Crit%" + M1_END +
                 " 3% " + M1 + "攻撃ひきつけ" + M1_END},
        Case{"skill description",
             "<style=m1>[頻度]</style> 2秒 <style=m1>[対象]</style> 全体 \n"
             "<style=m1>[付与]</style> <style=\"m1\">防御</style> 20% 10秒",
             M1 + "[頻度]" + M1_END + " 2秒 " + M1 + "[対象]" + M1_END + " 全体 <br>" + M1 +
                 "[付与]" + M1_END + " " + M1 + "防御" + M1_END + " 20% 10秒"},
        Case{"equipment with affixes",
             "<style=\"m1\">物攻</style> 12 \n <style=\"m1\">HP</style> 5 ",
             M1 + "物攻" + M1_END + " 12 <br>&nbsp;" + M1 + "HP" + M1_END + " 5 "},
        Case{"attribute of 7", "<color=\"orange\">7</color>", "<font color=\"#ff8000\">7</font>"},
        Case{"rare craft bonus", "<color=\"green\">レア製造率++</color>",
             "<font color=\"#00ff00\">レア製造率++</font>"},
        Case{"critical hit pop-up", "<size=200%>CRIT\n<color=orange>64",
             "<font size=\"6\">CRIT<br></font><font color=\"#ff8000\" size=\"6\">64</font>"},
        Case{"guarded hit pop-up", "<size=150%>GUARD\n12", "<font size=\"5\">GUARD<br>12</font>"},
        Case{"heal pop-up", "<color=yellow>25", "<font color=\"#ffff00\">25</font>"},
        Case{"evade pop-up", "<style=\"m1\">EVADE</style>", M1 + "EVADE" + M1_END},
        Case{"battle log",
             "<color=\"orange\">アレン</color>の攻撃 <color=\"green\">スライム</color>",
             "<font color=\"#ff8000\">アレン</font>の攻撃 <font color=\"#00ff00\">スライム</font>"},
        Case{"trap failure",
             "<color=\"orange\">アレン</color>が解錠<color=\"yellow\">失敗</color> "
             "ダメージ(%):10 解錠力:5(AGIとLUK依存)",
             "<font color=\"#ff8000\">アレン</font>が解錠<font color=\"#ffff00\">失敗</font> "
             "ダメージ(%):10 解錠力:5(AGIとLUK依存)"},
        Case{"level line",
             "<gradient=\"c1\">LV</gradient> 12 <gradient=\"c1\">Next</gradient> 340 "
             "<gradient=\"c1\">戦闘力</gradient> 55\n",
             "<font color=\"#ffe082\">LV</font> 12 <font color=\"#ffe082\">Next</font> 340 "
             "<font color=\"#ffe082\">戦闘力</font> 55<br>"},
        Case{"craft award", "製造回数実績:5回\n入手:10<sprite=1>", "製造回数実績:5回<br>入手:10💎"},
        Case{"big success", "<color=\"orange\">大成功</color>:鉄鉱石",
             "<font color=\"#ff8000\">大成功</font>:鉄鉱石"},
        Case{"result title", "入手:<sprite=2>", "入手:🚩"}));

// Looks at the converted string, so the emoji must be the very last thing in it. Any other ending
// gives an empty string, and so does an empty input.
TEST(TrailingSprite, IsTheSpriteThatEndsTheStyledText) {
  EXPECT_EQ(TrailingSprite(RichTextToStyledText("1200<sprite=0>")), "💰");
  EXPECT_EQ(TrailingSprite(RichTextToStyledText("入手:10<sprite=1>")), "💎");
  EXPECT_EQ(TrailingSprite(RichTextToStyledText("<sprite index=2>")), "🚩");
  // A sprite inside a coloured run ends with the run's closing tag, not the emoji.
  EXPECT_EQ(TrailingSprite(RichTextToStyledText("<color=red>5<sprite=0></color>")), "");
  EXPECT_EQ(TrailingSprite(RichTextToStyledText("<sprite=1>が足りません")), "");
  EXPECT_EQ(TrailingSprite(""), "");
}

// Checks that `out` is markup the converter may write: only its own tags,
// properly nested, only its own entities, no bare '>' or '"' in text.
// Returns the visible text (entities read, <br> as "\n"), or an error.
struct Reading {
  // Starts true and is cleared by the first fault, after which `text` holds just what was read up
  // to there.
  bool ok = true;
  std::string error;
  std::string text;
};

// Walks the string once, with `open` as a stack of the tags not yet closed. A closer must match
// the top of the stack, and the stack must be empty at the end. The first fault stops the reading.
Reading ReadOutput(std::string_view out) {
  static const std::vector<std::string_view> ENTITIES = {"&amp;", "&lt;", "&gt;", "&quot;",
                                                         "&nbsp;"};
  // Goes with ENTITIES index by index, so both lists must change together. A non-breaking space
  // reads back as a plain one, which lets the text be compared with what was put in.
  static const std::vector<std::string_view> CHARS = {"&", "<", ">", "\"", " "};
  Reading r;
  std::vector<std::string> open;
  auto fail = [&](std::string why, std::size_t at) {
    r.ok = false;
    r.error = why + " at " + std::to_string(at) + " in: " + std::string(out);
  };
  // The step is left out on purpose: each branch moves `i` past what it has read, be it a tag, an
  // entity or one byte.
  for (std::size_t i = 0; i < out.size() && r.ok;) {
    char c = out[i];
    if (c == '<') {
      std::size_t end = out.find('>', i);
      // `fail` returns nothing, so the comma calls it first and then gives `r` as the value to
      // return.
      if (end == std::string_view::npos) return fail("unclosed tag", i), r;
      std::string tag(out.substr(i + 1, end - i - 1));
      // Moved on before the tag is judged, so the position in a later tag error is the one just
      // after the tag.
      i = end + 1;
      if (tag == "br") {
        r.text += '\n';
      } else if (tag == "b" || tag == "i" || tag == "u" || tag == "s") {
        open.push_back(tag);
      } else if (tag.starts_with("font ")) {
        // Dropping 4 characters keeps the space after "font", and the attribute prefixes below
        // begin with that space.
        std::string rest = tag.substr(4);
        // Takes one attribute off the front of `rest`. One that is absent is fine and takes
        // nothing; one that is present must have a value of allowed length and characters, or the
        // result is false.
        auto take = [&](std::string_view prefix, std::size_t minLen, std::size_t maxLen,
                        std::string_view allowed) {
          if (!rest.starts_with(prefix)) return true;
          std::size_t q = rest.find('"', prefix.size());
          if (q == std::string::npos) return false;
          std::string value = rest.substr(prefix.size(), q - prefix.size());
          if (value.size() < minLen || value.size() > maxLen) return false;
          if (value.find_first_not_of(allowed) != std::string::npos) return false;
          rest = rest.substr(q + 1);
          return true;
        };
        // The order is fixed, colour before size. With colour ff0000 and size 5, the first call
        // leaves the size part and the second leaves nothing, as required. Size 3 is not accepted,
        // because normal size is written without a tag.
        if (!take(" color=\"#", 6, 8, "0123456789abcdef") || !take(" size=\"", 1, 1, "124567") ||
            !rest.empty() || tag == "font ") {
          return fail("bad font tag <" + tag + ">", i), r;
        }
        // Pushed without its attributes, since the closer carries just the name.
        open.push_back("font");
      } else if (tag.starts_with("/")) {
        if (open.empty() || open.back() != tag.substr(1)) return fail("misnested </" + tag, i), r;
        open.pop_back();
      } else {
        return fail("foreign tag <" + tag + ">", i), r;
      }
    } else if (c == '&') {
      bool known = false;
      for (std::size_t k = 0; k < ENTITIES.size(); ++k) {
        // No entity is the beginning of another, so the order of the list does not matter.
        if (out.substr(i).starts_with(ENTITIES[k])) {
          r.text += CHARS[k];
          i += ENTITIES[k].size();
          known = true;
          break;
        }
      }
      if (!known) return fail("bare '&'", i), r;
    } else if (c == '>' || c == '"') {
      return fail("bare markup character", i), r;
    } else {
      // Copies bytes, not characters. That works for UTF-8, where no byte of a longer character
      // equals one of the markup characters tested above.
      r.text += c;
      ++i;
    }
  }
  // Reaching the end is not enough: a tag that is still open here would make the markup
  // unbalanced.
  if (r.ok && !open.empty()) fail("left open: " + open.back(), out.size());
  return r;
}

// Pieces of game text, markup and near-markup, put together at random.
const std::vector<std::string> PIECES = {"<color=red>",
                                         "</color>",
                                         "<color=\"orange\">",
                                         "<#90ee90>",
                                         "<#ff000080>",
                                         "<b>",
                                         "</b>",
                                         "<i>",
                                         "</i>",
                                         "<u>",
                                         "<s>",
                                         "</s>",
                                         "<size=200%>",
                                         "<size=50%>",
                                         "</size>",
                                         "<style=m1>",
                                         "<style=\"m1\">",
                                         "</style>",
                                         "<gradient=\"c1\">",
                                         "</gradient>",
                                         "<sprite=1>",
                                         "<sprite=9>",
                                         "<br>",
                                         "<noparse>",
                                         "</noparse>",
                                         "<font color=red>",
                                         "</font>",
                                         "<img src=x>",
                                         "<a href=x>",
                                         "<",
                                         ">",
                                         "&",
                                         "\"",
                                         "'",
                                         "=",
                                         "/",
                                         "#",
                                         "a",
                                         "HP",
                                         "が足りません",
                                         " ",
                                         "  ",
                                         "\n",
                                         "\r",
                                         "<color=\"",
                                         "<size=",
                                         "&nbsp;",
                                         "&lt;"};

TEST(RichTextOutput, IsAlwaysOnlyTheConvertersOwnBalancedMarkup) {
  // The fixed seed repeats the same inputs on each run, so a failure can be reproduced. The plain
  // remainder is used because the generator's sequence is set by the standard, while that of the
  // library's distributions is not.
  std::mt19937 rng(20240517u);
  for (int round = 0; round < 5000; ++round) {
    std::string in;
    // Gives 0 to 23 pieces, so the empty string is tried as well.
    int count = static_cast<int>(rng() % 24);
    for (int k = 0; k < count; ++k) in += PIECES[rng() % PIECES.size()];
    Reading r = ReadOutput(RichTextToStyledText(in));
    ASSERT_TRUE(r.ok) << r.error << "\n  in: " << in;
  }
}

TEST(RichTextOutput, TextWithoutTagsReadsBackAsWritten) {
  // No piece holds an opening bracket, which could join a later closing one to form a tag, and
  // none holds a carriage return or tab, which the converter changes. The text must therefore come
  // back unchanged, runs of spaces included, and the entity piece has to return as its five
  // characters.
  const std::vector<std::string> pieces = {"a", "旅路", " ", "\n", "&",     ">", "\"", "'",
                                           "%", "=",    "#", "/",  "&amp;", "💎", "1.5"};
  std::mt19937 rng(7u);
  for (int round = 0; round < 2000; ++round) {
    std::string in;
    int count = static_cast<int>(rng() % 20);
    for (int k = 0; k < count; ++k) in += pieces[rng() % pieces.size()];
    Reading r = ReadOutput(RichTextToStyledText(in));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.text, in);
  }
}

TEST(RichTextOutput, DropsTagsButKeepsTheirText) {
  Reading r = ReadOutput(RichTextToStyledText(
      "<color=red>赤</color><size=150%>大<b>太</b></size><style=m1>HP</style><#fff>白"));
  ASSERT_TRUE(r.ok) << r.error;
  // The last colour is left open in the input, so this also shows that its text is kept and its
  // font tag closed.
  EXPECT_EQ(r.text, "赤大太HP白");
}

}  // namespace
}  // namespace tabiji::app
