#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Ferolim for Windows on Debian 12: Ferolim.exe (one file, Qt and the C++ runtime linked
# in), the German installer Ferolim-<version>-Setup.exe and Ferolim-<version>-portable.zip.
#
#   scripts/windows.sh          installs what is missing, builds the static Qt once, builds Ferolim
#   scripts/windows.sh --test   the same, then tests everything under Wine (see windows-test.sh)
#   scripts/windows.sh --cache-ready   only answers whether the static Qt is built (status 0)
#
# Qt for Windows is built from Debian's own qt6-base source (the version of the Linux Qt) with
# mingw-w64 into a cache outside the repository, FEROLIM_CACHE (default ~/.cache/ferolim), and
# reused for as long as its recipe (the version, packaging/windows/qt-static.cmake and the
# toolchain file) is unchanged. That first build, on all cores, takes 10 minutes on two idle cores
# and up to two hours on busy ones.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

test=0
cache_check=0
case "${1:-}" in
  "") ;;
  --test) test=1 ;;
  --cache-ready) cache_check=1 ;;
  *) echo "usage: $0 [--test | --cache-ready]" >&2; exit 2 ;;
esac

cache=${FEROLIM_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ferolim}
build=$repo/build-windows
toolchain=$repo/packaging/windows/mingw-w64-x86_64.cmake
qt_features=$repo/packaging/windows/qt-static.cmake
# Every core this process may use (nproc counts those of a taskset); FEROLIM_JOBS sets fewer.
jobs=${FEROLIM_JOBS:-$(nproc)}

# Where the static Qt goes and its recipe: what goes into it. A change to any of it builds Qt
# again. The version is the Linux Qt's (qt6-base-dev), so this needs that package.
qt_cache() {
  qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)  # e.g. 6.4.2+dfsg-10
  qt_upstream=${qt_version%%+*}
  qt_upstream=${qt_upstream%%-*}
  qt_prefix=$cache/qt-$qt_upstream-mingw-static
  qt_recipe=$({
    echo "qt6-base $qt_version"
    echo "configure: cmake -G Ninja -C qt-static.cmake -DCMAKE_TOOLCHAIN_FILE=<toolchain>"
    echo "--- qt-static.cmake"
    cat "$qt_features"
    echo "--- toolchain"
    cat "$toolchain"
  } | sha256sum | cut -d' ' -f1)
}
qt_cache_ready() {
  [ -f "$qt_prefix/ferolim-recipe" ] && [ "$(cat "$qt_prefix/ferolim-recipe")" = "$qt_recipe" ]
}

if [ "$cache_check" -eq 1 ]; then
  dpkg-query -W -f='${Status}' qt6-base-dev 2>/dev/null | grep -q "install ok installed" &&
    qt_cache && qt_cache_ready
  exit
fi

started=$(date +%s)
step_started=$started
step_name=
# Each step says when it begins and how long the one before it took.
step() {
  local now
  now=$(date +%s)
  [ -z "$step_name" ] || printf '       %s: %ds\n' "$step_name" $((now - step_started))
  step_name=$1
  step_started=$now
  printf '[%s] %s\n' "$(date +%H:%M:%S)" "$1"
}

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
# apt-get waits for another apt-get or dpkg to finish instead of failing on its lock.
apt_wait=(-o DPkg::Lock::Timeout=900)

install_missing() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "       installing with apt-get: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get "${apt_wait[@]}" update -qq ||
    { sleep 30; "${as_root[@]}" apt-get "${apt_wait[@]}" update -qq; }
  "${as_root[@]}" apt-get "${apt_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}"
}

# --- what is needed -------------------------------------------------------------------------
step "Packages"
# The host Qt (qt6-base-dev-tools: moc, rcc, uic) runs during the cross-build; its version is
# the one the Windows Qt is built from.
build_packages=(g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64 cmake
  ninja-build dpkg-dev debian-archive-keyring qt6-base-dev qt6-base-dev-tools
  qt6-translations-l10n googletest nsis icoutils)
test_packages=(wine wine64 xvfb xauth xdotool x11-utils imagemagick tesseract-ocr
  tesseract-ocr-eng fonts-liberation locales-all unzip xclip)
if [ "$test" -eq 1 ]; then
  install_missing "${build_packages[@]}" "${test_packages[@]}"
else
  install_missing "${build_packages[@]}"
fi

# --- the static Qt --------------------------------------------------------------------------
qt_cache
mkdir -p "$cache"
# Two runs at once (two clones on one machine) build the one cache once: the second waits here
# and then finds it ready.
exec 9>"$cache/qt.lock"
flock 9
if qt_cache_ready; then
  step "Static Qt $qt_upstream for Windows: reused from $qt_prefix"
else
  step "Qt source: qt6-base $qt_version from Debian"
  # A private sources list, so the system's apt configuration stays as it is.
  apt_dir=$cache/apt
  mkdir -p "$apt_dir/lists/partial" "$cache/src"
  keyring=/usr/share/keyrings/debian-archive-keyring.gpg
  cat >"$apt_dir/sources.list" <<EOF
deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm main
deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=$keyring] http://deb.debian.org/debian-security bookworm-security main
EOF
  private_apt=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=-
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
    -o APT::Sandbox::User=root)
  mkdir -p "$apt_dir/cache/archives/partial"
  apt-get "${private_apt[@]}" update -qq
  source_dir=$cache/src/qtbase-$qt_version
  if [ ! -f "$source_dir/CMakeLists.txt" ]; then
    rm -rf "$source_dir"
    (cd "$cache/src" && apt-get "${private_apt[@]}" source --download-only -qq \
      "qt6-base=$qt_version" && dpkg-source -x \
      "qt6-base_${qt_version#*:}.dsc" "$source_dir" >"$cache/qt-source.log" 2>&1) ||
      { cat "$cache/qt-source.log" >&2; exit 1; }
  fi

  step "Static Qt $qt_upstream for Windows: building (10 minutes on two idle cores, up to two hours on busy ones; log: $cache/qt-build.log)"
  qt_build=$cache/build/qtbase
  rm -rf "$qt_build" "$qt_prefix"
  mkdir -p "$qt_build"
  if ! {
    cmake -G Ninja -S "$source_dir" -B "$qt_build" -C "$qt_features" \
      -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$qt_prefix" &&
      nice -n 10 cmake --build "$qt_build" --parallel "$jobs" &&
      cmake --install "$qt_build"
  } >"$cache/qt-build.log" 2>&1; then
    tail -n 30 "$cache/qt-build.log" >&2
    echo "windows: the Qt build failed; the whole log is $cache/qt-build.log" >&2
    exit 1
  fi
  echo "$qt_recipe" >"$qt_prefix/ferolim-recipe"
  rm -rf "$qt_build"
fi

# --- GoogleTest for Windows (tests only) ----------------------------------------------------
gtest_args=()
if [ "$test" -eq 1 ]; then
  gtest_version=$(dpkg-query -W -f='${Version}' googletest)
  gtest_prefix=$cache/googletest-${gtest_version%%-*}-mingw
  gtest_recipe=$({ echo "googletest $gtest_version"; cat "$toolchain"; } | sha256sum | cut -d' ' -f1)
  if [ -f "$gtest_prefix/ferolim-recipe" ] &&
    [ "$(cat "$gtest_prefix/ferolim-recipe")" = "$gtest_recipe" ]; then
    step "GoogleTest $gtest_version for Windows: reused from $gtest_prefix"
  else
    step "GoogleTest $gtest_version for Windows: building from /usr/src/googletest"
    rm -rf "$cache/build/googletest" "$gtest_prefix"
    {
      cmake -G Ninja -S /usr/src/googletest -B "$cache/build/googletest" \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$gtest_prefix" &&
        nice -n 10 cmake --build "$cache/build/googletest" --parallel "$jobs" &&
        cmake --install "$cache/build/googletest"
    } >"$cache/googletest-build.log" 2>&1 ||
      { tail -n 30 "$cache/googletest-build.log" >&2; exit 1; }
    echo "$gtest_recipe" >"$gtest_prefix/ferolim-recipe"
    rm -rf "$cache/build/googletest"
  fi
  gtest_args=(-DBUILD_TESTING=ON -DFEROLIM_REQUIRE_ALL=ON
    -DGTest_DIR="$gtest_prefix/lib/cmake/GTest"
    -DCMAKE_CROSSCOMPILING_EMULATOR=wine)
else
  gtest_args=(-DBUILD_TESTING=OFF)
fi

exec 9>&-  # the cache is complete: the lock is released

# --- Ferolim --------------------------------------------------------------------------------
step "Ferolim for Windows: building in $build"
mkdir -p "$build"
# Qt's toolchain file finds the static Qt and hands the compilers over to ours (it remembers
# the path of the one Qt was built with; this clone's copy is named here).
cmake -G Ninja -S . -B "$build" \
  -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DFEROLIM_WINDOW=ON -DFEROLIM_BENCH=OFF -DFEROLIM_FUZZ=OFF -DFEROLIM_SANITIZE=OFF \
  "${gtest_args[@]}" >"$build/configure.log" 2>&1 ||
  { cat "$build/configure.log" >&2; exit 1; }
nice -n 10 cmake --build "$build" --parallel "$jobs"

if [ "$test" -eq 1 ]; then
  step "Tests under Wine"
  scripts/windows-test.sh "$build"
fi

step "Done"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
cat <<EOF
       total: $(($(date +%s) - started))s

Ferolim for Windows:
  program    $build/app/Ferolim.exe
  installer  $build/Ferolim-$version-Setup.exe
  portable   $build/Ferolim-$version-portable.zip
  static Qt  $qt_prefix
EOF
