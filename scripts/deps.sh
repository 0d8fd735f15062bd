#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need.
# Idempotent and quiet when everything is present; otherwise it says what it installs, shows apt's
# progress, and without root (no sudo, or sudo refused) prints the exact line to run as root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config python3
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libsqlite3-dev libspdlog-dev
  libcpp-httplib-dev libssl-dev libcli11-dev
  openjdk-17-jdk-headless fonts-wqy-microhei
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  clang libclang-rt-14-dev clang-format
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

# The line to run as root when this script cannot install by itself.
apt_line="apt-get install -y --no-install-recommends ${missing[*]}"
echo "deps: ${#missing[@]} Debian package(s) missing: ${missing[*]}"

if [ "$(id -u)" -eq 0 ]; then
  sudo=""
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  sudo="sudo"
elif command -v sudo >/dev/null 2>&1 && [ -t 0 ]; then
  echo "deps: installing needs root; sudo will ask for your password."
  sudo="sudo"
else
  echo "deps: installing needs root and sudo is not available here. As root, run:" >&2
  echo "  apt-get update && $apt_line" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
echo "deps: updating the package lists (apt-get update) ..."
if ! $sudo apt-get update -q; then
  echo "deps: apt-get update failed. As root, run:" >&2
  echo "  apt-get update && $apt_line" >&2
  exit 1
fi
size=$(apt-get install -s --no-install-recommends "${missing[@]}" 2>/dev/null | grep -c '^Inst ' || true)
echo "deps: installing ${size} package(s) with their dependencies (a first set-up downloads about 380 MB"
echo "      and takes a few minutes; apt's progress follows) ..."
if ! $sudo apt-get install -y --no-install-recommends -o Dpkg::Progress-Fancy=0 "${missing[@]}"; then
  echo "deps: the installation failed (or sudo was refused). As root, run:" >&2
  echo "  apt-get update && $apt_line" >&2
  exit 1
fi
echo "deps: done."
