#!/usr/bin/env bash
# Installs what the build and the tests need (Debian 12), skipping the package
# manager entirely when everything is already there.
set -euo pipefail
packages=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-webengine-dev-tools qt6-pdf-dev libgl-dev
  fonts-liberation fonts-dejavu-core
  # Fonts that printer drivers and office suites bring along, some of them answering to
  # "Courier" and "monospace": the tests prove the program looks the same beside them.
  fonts-urw-base35 fonts-noto-mono fonts-droid-fallback
  xvfb xauth poppler-utils
  desktop-file-utils shared-mime-info
  clang-14 libclang-rt-14-dev
  python3 x11-utils
  python3-icalendar  # the independent reader of the exported calendar files
  libcups2-dev  # printing hands the laid-out PDF to the printer queue
  file lintian appstream help2man  # the Debian package, its checks and manual pages
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
