#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those missing; quiet when all are there.
set -euo pipefail

packages=(
  pkg-config cmake ninja-build g++
  clang-14 libclang-rt-14-dev clang-format-14
  protobuf-compiler libprotobuf-dev nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev libssl-dev
  libicu-dev libzip-dev libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libvorbis-dev
  libcpp-httplib-dev libgtest-dev libgmock-dev libbenchmark-dev
  libfontconfig-dev fonts-dejavu-core fonts-droid-fallback
  xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  # A mirror that hiccups once should not fail the whole run.
  for attempt in 1 2 3; do
    if $sudo apt-get update -qq &&
       DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null; then
      exit 0
    fi
    echo "Package install failed (attempt $attempt); retrying" >&2
    sleep $((attempt * 10))
  done
  exit 1
fi
