#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config python3
  libgtest-dev libgmock-dev libbenchmark-dev
  libfmt-dev libglm-dev nlohmann-json3-dev libsqlite3-dev libbullet-dev
  # Navigation meshes and agents (engine/nav): Recast and Detour.
  librecast-dev
  # Saved terrain edits are compressed with zlib (engine/terrain).
  zlib1g-dev
  # Clang and its runtimes (libFuzzer, the sanitizers) for the fuzz targets.
  clang libclang-rt-14-dev
  # The window front-end: SDL2 with OpenGL through Mesa's software renderer
  # (also off-screen, over EGL), FreeType and a TrueType font for text,
  # libpng for screenshots, and a virtual X server for the windowed tests.
  libsdl2-dev libgl-dev libegl-dev libgl1-mesa-dri libegl-mesa0 libglx-mesa0
  libfreetype-dev fonts-dejavu-core libpng-dev xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
