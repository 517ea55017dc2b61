#include "runtime/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

namespace tabiji::app {
namespace {

constexpr char CONFIGURATION[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <match target="pattern">
    <edit mode="append" name="antialias"><bool>true</bool></edit>
    <edit mode="append" name="hinting"><bool>true</bool></edit>
    <edit mode="append" name="hintstyle"><const>hintslight</const></edit>
    <edit mode="append" name="lcdfilter"><const>lcddefault</const></edit>
  </match>
</fontconfig>
)";

}  // namespace

bool FontConfiguration::Install() {
  FcConfig* config = FcConfigCreate();
  if (config == nullptr) return false;
  const bool made =
      FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(CONFIGURATION),
                                     FcTrue) == FcTrue &&
      FcConfigBuildFonts(config) == FcTrue && FcConfigSetCurrent(config) == FcTrue;
  // Once current it lasts as long as the process, which keeps this reference:
  // an older fontconfig takes none of its own.
  if (!made) FcConfigDestroy(config);
  return made;
}

}  // namespace tabiji::app
