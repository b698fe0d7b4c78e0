# Shared by run.sh and test.sh: installs missing Debian packages and builds.
# shellcheck shell=bash

KORVESSAN_PACKAGES=(
  build-essential cmake ccache qt6-base-dev qt6-charts-dev libqt6opengl6-dev
  libgtest-dev libbenchmark-dev
  xvfb xauth xfonts-base xdotool xclip x11-utils imagemagick fonts-wine
)

# Only ./test.sh needs these: fuzzing and sanitizers (clang), static analysis,
# and the Windows build run under Wine (a window manager for the window
# program there, NSIS for its installer).
KORVESSAN_TEST_PACKAGES=(
  clang libclang-rt-14-dev clang-tidy
  g++-mingw-w64-x86-64-posix googletest wine64 openbox nsis
)

# Building and checking the Debian packages.
KORVESSAN_PACKAGE_TOOLS=(
  dpkg-dev debhelper fakeroot lintian desktop-file-utils appstream
)

# Installs the packages named as arguments that are missing.
install_missing_packages() {
  local missing=()
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
  fi
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

build_release() {
  cmake --preset release
  cmake --build --preset release -j "$(nproc)"
}

# --- Qt for Windows (tools/build_qt_windows.sh): built once from Debian's
# Qt sources into a cache folder named after the version and this
# configuration.
KORVESSAN_QT_VERSION=6.4.2
KORVESSAN_WINDOWS_QT_PACKAGES=(
  g++-mingw-w64-x86-64-posix ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools ccache
)
KORVESSAN_QT_CONFIGURATION=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_icu=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF
  # Debian's tarball lacks src/3rdparty/wintab, which tablet events need.
  -DFEATURE_tabletevent=OFF
)

# The folder the Qt for Windows is (or will be) installed in.
qt_windows_prefix() {
  local key
  key=$( { printf '%s\n' "$KORVESSAN_QT_VERSION" "${KORVESSAN_QT_CONFIGURATION[@]}"; cat cmake/mingw-w64-x86_64.cmake; } | sha256sum | cut -c1-10)
  echo "${XDG_CACHE_HOME:-$HOME/.cache}/korvessan/qt-$KORVESSAN_QT_VERSION-mingw-w64-static-$key"
}
