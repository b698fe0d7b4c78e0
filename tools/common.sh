# Shared by run.sh and test.sh: installs missing Debian packages and builds.
# shellcheck shell=bash

KORVESSAN_PACKAGES=(
  build-essential cmake ccache qt6-base-dev libgtest-dev libbenchmark-dev
  xvfb xauth xfonts-base xdotool xclip x11-utils imagemagick fonts-wine
)

# Only ./test.sh needs these: fuzzing and sanitizers (clang), static analysis,
# and the Windows build run under Wine.
KORVESSAN_TEST_PACKAGES=(
  clang libclang-rt-14-dev clang-tidy
  g++-mingw-w64-x86-64-posix googletest wine64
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
