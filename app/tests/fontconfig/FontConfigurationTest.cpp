/*
 * Installs the game's font configuration and asks Fontconfig which font it would pick for a name
 * and how it would draw it. Match runs one query and copies the answer into plain values for the
 * test to compare. Install must come first, since the queries use the current configuration.
 */
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <string>

#include "runtime/FontConfiguration.h"

namespace tabiji::app {
namespace {

struct Matched {
  std::string family;
  std::string file;
  // -1 stays when the found font states no hint style, so that case can't be mistaken for a real
  // style.
  int hintStyle = -1;
  bool antialias = false;
};

Matched Match(const char* name) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
  // Both substitutions must precede the match: the first applies the configuration's rules, the
  // second fills in values still unset.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* found = FcFontMatch(nullptr, pattern, &result);
  Matched matched;
  FcChar8* text = nullptr;
  if (found != nullptr) {
    if (FcPatternGetString(found, FC_FAMILY, 0, &text) == FcResultMatch)
      matched.family = reinterpret_cast<const char*>(text);
    if (FcPatternGetString(found, FC_FILE, 0, &text) == FcResultMatch)
      matched.file = reinterpret_cast<const char*>(text);
    FcPatternGetInteger(found, FC_HINT_STYLE, 0, &matched.hintStyle);
    FcBool antialias = FcFalse;
    FcPatternGetBool(found, FC_ANTIALIAS, 0, &antialias);
    matched.antialias = antialias == FcTrue;
    // The strings read above belong to this pattern, so they had to be copied before it is
    // destroyed.
    FcPatternDestroy(found);
  }
  FcPatternDestroy(pattern);
  return matched;
}

// The game's two faces are found where Debian installs them, and drawn
// antialiased with slight hinting, as the system's own configuration draws them.
TEST(FontConfigurationTest, TheGamesFacesAreFoundAndDrawnAsTheSystemDrawsThem) {
  ASSERT_TRUE(FontConfiguration::Install());
  for (const char* face : {"Noto Sans CJK JP", "Noto Color Emoji"}) {
    SCOPED_TRACE(face);
    const Matched matched = Match(face);
    EXPECT_EQ(matched.family, face);
    EXPECT_EQ(matched.file.rfind("/usr/share/fonts/", 0), 0u) << matched.file;
  }
  const Matched text = Match("Noto Sans CJK JP:pixelsize=15");
  EXPECT_EQ(text.hintStyle, FC_HINT_SLIGHT);
  EXPECT_TRUE(text.antialias);
}

}  // namespace
}  // namespace tabiji::app
