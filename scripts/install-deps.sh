#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, and only those that
# are missing, so a second run costs nothing and needs no network.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libsqlite3-dev libtweeny-dev libfmt-dev
  clang libfuzzer-14-dev libclang-rt-14-dev  # the fuzz targets (fuzz/) and their sanitizers
  # The desktop program (app/): Qt 6 Quick with Quick Controls, the QML modules
  # it loads at run time, Qt Multimedia for sound, the platform plugins (the
  # tests run on "offscreen"), and the Japanese and colour emoji fonts.
  qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-qpa-plugins
  qml6-module-qtqml qml6-module-qtqml-workerscript qml6-module-qtquick
  qml6-module-qtquick-controls qml6-module-qtquick-templates qml6-module-qtquick-layouts
  qml6-module-qtquick-window qt6-multimedia-dev qml6-module-qtmultimedia libqt6svg6
  libgl-dev libegl-dev libfontconfig-dev fonts-noto-cjk fonts-noto-color-emoji
  sox gstreamer1.0-plugins-base gstreamer1.0-plugins-good  # sounds: made, then played by Qt
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
