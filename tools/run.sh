#!/usr/bin/env bash
# Installs what is missing, builds, and starts Orlith Numerology.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: Orlith Numerology needs a desktop session." >&2
  echo "Start it in a virtual one instead:  xvfb-run -a -s '-screen 0 1280x800x24' build/bin/orlith-numerology" >&2
  exit 1
fi
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
exec build/bin/orlith-numerology "$@"
