# Shared by run.sh and test.sh: installs missing Debian packages and builds.
# shellcheck shell=bash

KORVESSAN_PACKAGES=(
  build-essential cmake ninja-build ccache xz-utils qt6-base-dev qt6-tools-dev qt6-l10n-tools
  libsqlite3-dev libcli11-dev libgtest-dev libbenchmark-dev
  pkg-config nlohmann-json3-dev libsodium-dev libicu-dev libboost-dev libpq-dev libhiredis-dev
  xvfb xauth xfonts-base xdotool xclip x11-utils imagemagick fonts-wine
)

# Only ./test.sh needs these: fuzzing and sanitizers (clang), static analysis,
# the Windows build run under Wine (a window manager for the window
# program there, NSIS for its installer), and the table's page in a
# headless browser; and PostgreSQL and Redis, whose clusters and servers
# the table's store and bus tests start on their own.
KORVESSAN_TEST_PACKAGES=(
  postgresql redis-server
  clang libclang-rt-14-dev clang-tidy
  g++-mingw-w64-x86-64-posix googletest wine64 openbox nsis tcl
  dbus at-spi2-core
  chromium chromium-driver python3-selenium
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

# Configures the build folder of the preset NAME. A folder that another
# generator made (the presets used Makefiles before Ninja) cannot be
# configured again, so it is made anew.
configure_preset() {
  local folder="build/$1"
  if [ -f "$folder/CMakeCache.txt" ] &&
     ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$folder/CMakeCache.txt"; then
    echo "$folder was made by another generator than Ninja: making it anew"
    rm -rf "$folder"
  fi
  cmake --preset "$1"
}

build_release() {
  configure_preset release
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

# --- Prebuilt cache folders (the Qt for Windows, and other libraries built
# for Windows): an archive named after the folder, made the same way every
# time so that one configuration always gives the same bytes.

# Writes FOLDER/NAME as the xz archive OUT: names sorted, times, owners and
# permissions' extra attributes fixed.
write_reproducible_archive() {
  local parent=$1 name=$2 out=$3
  tar --sort=name --mtime=@0 --owner=0 --group=0 --numeric-owner \
      --pax-option=exthdr.name=%d/PaxHeaders/%f,delete=atime,delete=ctime \
      -C "$parent" -cf - "$name" | xz -T1 -6 >"$out.partial"
  mv "$out.partial" "$out"
}

# Unpacks ARCHIVE (made by write_reproducible_archive) into PREFIX, whose
# last part must be the archive's one top folder, after checking that each
# further argument is a file inside it. Paths to the folder where the
# archive was made are rewritten to PREFIX in the CMake and qmake files.
# Returns 1, leaving PREFIX as it was, when anything is missing.
unpack_prebuilt() {
  local archive=$1 prefix=$2
  shift 2
  local name parent scratch file old
  name=$(basename "$prefix")
  parent=$(dirname "$prefix")
  mkdir -p "$parent"
  scratch=$(mktemp -d "$parent/.unpack.XXXXXX")
  if ! tar -xJf "$archive" -C "$scratch" 2>/dev/null || [ ! -d "$scratch/$name" ]; then
    rm -rf "$scratch"
    return 1
  fi
  for file in "$@"; do
    if [ ! -f "$scratch/$name/$file" ]; then
      rm -rf "$scratch"
      return 1
    fi
  done
  old=$(grep -rhoE "/[^\"' ;]*/$name" "$scratch/$name/lib/cmake" 2>/dev/null | sort -u | head -n1 || true)
  if [ -n "$old" ] && [ "$old" != "$prefix" ]; then
    grep -rlF "$old" "$scratch/$name" --include='*.cmake' --include='*.conf' \
         --include='*.pri' --include='*.prl' --include='*.pc' |
      xargs -r sed -i "s|$old|$prefix|g"
  fi
  rm -rf "$prefix"
  mv "$scratch/$name" "$prefix"
  rm -rf "$scratch"
}

# --- The machine's own Debian mirror, as apt-get reads it, so that scripts
# that fetch sources or make a root work behind any mirror or proxy.

# The release codename of this machine (bookworm on Debian 12).
debian_codename() {
  (. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
}

# One line "URI SUITE COMPONENT..." for each enabled binary ("deb") source of
# this release in /etc/apt/sources.list, /etc/apt/sources.list.d/*.list and
# the deb822 files /etc/apt/sources.list.d/*.sources.
apt_debian_sources() {
  local codename files=()
  codename=$(debian_codename)
  [ -f /etc/apt/sources.list ] && files+=(/etc/apt/sources.list)
  local file
  for file in /etc/apt/sources.list.d/*.list; do [ -f "$file" ] && files+=("$file"); done
  {
    [ ${#files[@]} -gt 0 ] && sed -e 's/#.*//' "${files[@]}" |
      awk '$1 == "deb" { i = 2; if ($2 ~ /^\[/) { while (i <= NF && $i !~ /\]$/) i++; i++ }
                         out = $i; for (j = i + 1; j <= NF; j++) out = out " " $j; print out }'
    for file in /etc/apt/sources.list.d/*.sources; do
      [ -f "$file" ] || continue
      # deb822: paragraphs of "Field: value" lines; a URI and suite each make
      # a source.
      awk 'function flush() {
             if (types ~ /(^| )deb( |$)/ && enabled != "no")
               for (u = 1; u <= nu; u++) for (s = 1; s <= ns; s++) print uris[u], suites[s], comps
             types = ""; nu = 0; ns = 0; comps = ""; enabled = ""
           }
           /^[ \t]*#/ { next }
           /^[ \t]*$/ { flush(); next }
           { field = tolower($1); sub(/:$/, "", field); $1 = ""; sub(/^ +/, "")
             if (field == "types") types = $0
             else if (field == "uris") nu = split($0, uris, " ")
             else if (field == "suites") ns = split($0, suites, " ")
             else if (field == "components") comps = $0
             else if (field == "enabled") enabled = tolower($0) }
           END { flush() }' "$file"
    done
  } | awk -v codename="$codename" '$2 == codename || index($2, codename "-") == 1'
}

# The mirror of the main archive: the URI whose suite is the release itself.
# Fails with a sentence when apt has none configured.
apt_debian_mirror() {
  local mirror
  mirror=$(apt_debian_sources | awk -v codename="$(debian_codename)" '$2 == codename { print $1; exit }')
  if [ -z "$mirror" ]; then
    echo "no Debian $(debian_codename) archive is configured for apt (/etc/apt/sources.list" \
         "or /etc/apt/sources.list.d/); add one, then run this again" >&2
    return 1
  fi
  echo "${mirror%/}"
}

# --- Debian's source packages, fetched and checked by apt against the
# archive's signatures, through a private list of deb-src lines (one for
# each Debian source the machine's apt uses) and a private state folder, so
# that the machine's own apt configuration is left as it is.

# Reads the source package lists into WORK/apt; sets DEBIAN_SOURCE_APT to the
# apt options that use them. Fails with the mirrors tried.
debian_sources_open() {
  local work=$1
  mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src"
  apt_debian_mirror >/dev/null || return 1
  apt_debian_sources | sed 's/^/deb-src /' >"$work/apt/sources.list"
  DEBIAN_SOURCE_APT=(-o "Dir::Etc::SourceList=$work/apt/sources.list" -o "Dir::Etc::SourceParts=-"
                     -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache"
                     -o "Debug::NoLocking=1" -o "APT::Sandbox::User=root")
  if ! apt-get "${DEBIAN_SOURCE_APT[@]}" -q update >"$work/apt.log" 2>&1; then
    cat "$work/apt.log" >&2
    echo "could not read Debian's source package lists from the mirrors apt uses:" >&2
    sed 's/^/  /' "$work/apt/sources.list" >&2
    return 1
  fi
}

# Fetches the source package NAME=VERSION into WORK/src (after
# debian_sources_open WORK); says so and fails when the archive does not
# serve it.
fetch_debian_source() {
  local work=$1
  if ! (cd "$work/src" && apt-get "${DEBIAN_SOURCE_APT[@]}" -q source "$2" >>"$work/apt.log" 2>&1); then
    tail -n 20 "$work/apt.log" >&2
    echo "the source package $2 cannot be had from Debian's archive" >&2
    return 1
  fi
}

# --- SQLite for Windows (tools/build_sqlite_windows.sh): the same version as
# the host's libsqlite3-dev, from Debian's sources, static, in a cache folder
# of its own, so that the Qt's folder (and its prebuilt archive) stay valid.
KORVESSAN_WINDOWS_SQLITE_PACKAGES=(
  g++-mingw-w64-x86-64-posix build-essential dpkg-dev tcl libsqlite3-dev xz-utils
)
KORVESSAN_SQLITE_FLAGS=(-O2 -DSQLITE_THREADSAFE=1 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DQS=0)

# The folder the SQLite for Windows is (or will be) installed in.
sqlite_windows_prefix() {
  local version key
  version=$(dpkg-query -W -f='${Version}' libsqlite3-dev 2>/dev/null || echo unknown)
  key=$( { printf '%s\n' "$version" "${KORVESSAN_SQLITE_FLAGS[@]}"; cat cmake/mingw-w64-x86_64.cmake; } | sha256sum | cut -c1-10)
  echo "${XDG_CACHE_HOME:-$HOME/.cache}/korvessan/sqlite-${version%%-*}-mingw-w64-static-$key"
}

# --- libsodium for Windows (tools/build_sodium_windows.sh): the same version
# as the host's libsodium-dev, from Debian's sources, static, in a cache
# folder of its own beside SQLite's.
KORVESSAN_WINDOWS_SODIUM_PACKAGES=(
  g++-mingw-w64-x86-64-posix build-essential dpkg-dev libsodium-dev xz-utils
  autoconf automake libtool
)
KORVESSAN_SODIUM_FLAGS=(-O2)

# The folder the libsodium for Windows is (or will be) installed in.
sodium_windows_prefix() {
  local version key
  version=$(dpkg-query -W -f='${Version}' libsodium-dev 2>/dev/null || echo unknown)
  key=$( { printf '%s\n' "$version" "${KORVESSAN_SODIUM_FLAGS[@]}"; cat cmake/mingw-w64-x86_64.cmake; } | sha256sum | cut -c1-10)
  echo "${XDG_CACHE_HOME:-$HOME/.cache}/korvessan/sodium-${version%%-*}-mingw-w64-static-$key"
}

# --- A library built for Windows into a cache folder of its own
# (tools/build_sqlite_windows.sh, tools/build_sodium_windows.sh). Handles
# what such a script does besides building, for its arguments ARGS:
#   windows_library_cached WHAT PREFIX "FILE..." ARGS...
# --path prints PREFIX; --archive [FOLDER] writes the folder's reproducible
# archive; a complete PREFIX is printed as it is; a prebuilt archive of
# exactly that folder in KORVESSAN_PREBUILT_DIR is unpacked (checked for
# the FILEs) and printed. Returns 0 when the caller is done (the folder
# printed, or the archive written), 1 when it must build, and exits on an
# error.
windows_library_cached() {
  local what=$1 prefix=$2 files=$3 name out_dir
  shift 3
  name=$(basename "$prefix")
  case ${1:-} in
    --path)
      echo "$prefix"
      return 0
      ;;
    --archive)
      [ -f "$prefix/.complete" ] || { echo "no complete $what in $prefix" >&2; exit 1; }
      out_dir=$(realpath "${2:-.}")
      write_reproducible_archive "$(dirname "$prefix")" "$name" "$out_dir/$name.tar.xz" || exit 1
      echo "wrote $out_dir/$name.tar.xz" >&2
      return 0
      ;;
  esac
  if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    return 0
  fi
  # shellcheck disable=SC2086 # the files are one word each
  if [ -n "${KORVESSAN_PREBUILT_DIR:-}" ] && [ -f "$KORVESSAN_PREBUILT_DIR/$name.tar.xz" ] &&
     unpack_prebuilt "$KORVESSAN_PREBUILT_DIR/$name.tar.xz" "$prefix" .complete $files; then
    echo "$what unpacked from $KORVESSAN_PREBUILT_DIR/$name.tar.xz" >&2
    echo "$prefix"
    return 0
  fi
  return 1
}
