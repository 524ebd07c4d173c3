#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# only those missing. Safe to run again.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libwxgtk3.2-dev libgtk-3-dev libpango1.0-dev libcairo2-dev libxtst-dev
  xvfb xauth fonts-liberation
  cups printer-driver-cups-pdf poppler-utils
  xdg-utils
)
# Fuzzing and the ZIP benchmark's peer are optional extras: when they cannot
# be installed here, the packages above still are, and only the scripts that
# use the extras go without them.
extras=()
if [ "${DIALVEX_WITH_FUZZ:-0}" = 1 ]; then extras+=(clang libclang-rt-14-dev); fi
if [ "${DIALVEX_WITH_NODE:-0}" = 1 ]; then extras+=(nodejs npm); fi

missing_of() {
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then echo "$p"; fi
  done
}
mapfile -t missing < <(missing_of "${packages[@]}")
mapfile -t missing_extras < <(missing_of "${extras[@]}")
[ ${#missing[@]} -eq 0 ] && [ ${#missing_extras[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" != 0 ]; then sudo="sudo"; fi
apt_install() {
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "$@"
}
$sudo apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt_install "${missing[@]}"
fi
if [ ${#missing_extras[@]} -gt 0 ]; then
  echo "Installing the optional extras: ${missing_extras[*]}"
  apt_install "${missing_extras[@]}" ||
    echo "Could not install the optional extras (${missing_extras[*]}); going on without them." >&2
fi
