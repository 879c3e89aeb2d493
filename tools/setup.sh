# What ./run and ./check share: the packages that the build needs, and the build itself.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(g++ cmake ninja-build pkg-config libcli11-dev nlohmann-json3-dev libcairo2-dev
  fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev)

has_header() { "${CXX:-c++}" -std=c++20 -E -x c++ - <<<"#include <$1>" >/dev/null 2>&1; }

# Where there is no dpkg, a package counts as present if what we use of it can be found.
is_present() {
  if command -v dpkg-query >/dev/null; then
    [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$1" 2>/dev/null) == installed* ]]
    return
  fi
  case $1 in
    g++) command -v "${CXX:-c++}" ;;
    clang) command -v clang++ ;;
    ninja-build) command -v ninja ;;
    libcli11-dev) has_header CLI/Version.hpp ;;
    nlohmann-json3-dev) has_header nlohmann/json.hpp ;;
    libcairo2-dev) pkg-config --exists cairo ;;
    libgtest-dev) has_header gtest/gtest.h ;;
    libgmock-dev) has_header gmock/gmock.h ;;
    libbenchmark-dev) has_header benchmark/benchmark.h ;;
    fonts-*) ;;
    *) command -v "$1" ;;
  esac >/dev/null 2>&1
}

# Installs those of the given Debian packages that are missing, or names them where it cannot.
need_packages() {
  local package missing=() as_root=()
  for package; do is_present "$package" || missing+=("$package"); done
  ((${#missing[@]} > 0)) || return 0

  ((EUID == 0)) || as_root=(sudo)
  if ! command -v apt-get >/dev/null || { ((EUID != 0)) && ! command -v sudo >/dev/null; }; then
    echo "Please install what Debian calls: ${missing[*]}" >&2
    return 1
  fi
  echo "Installing ${missing[*]}" >&2
  # The package manager's own lines are shown only if the install fails.
  local output
  if ! output=$({
    "${as_root[@]}" apt-get update -qq || true # one unreachable source need not stop the install
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
  } 2>&1); then
    printf '%s\n' "$output" >&2
    return 1
  fi
}

# build PRESET FOLDER [TARGET]
build() {
  [[ -f $root/$2/build.ninja ]] || cmake -S "$root" --preset "$1"
  cmake --build "$root/$2" --target "${3:-all}"
}
