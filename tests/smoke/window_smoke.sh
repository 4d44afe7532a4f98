#!/usr/bin/env bash
# The window path on a virtual display: quillmoor opens its window, runs five frames and writes the last
# one as a PNG, which must decode at the window's size.
# Usage: window_smoke.sh QUILLMOOR PNG_CHECK SUPPRESSIONS
set -euo pipefail
quillmoor=$1 png_check=$2 suppressions=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# SDL's own software renderer on the window: Mesa's GL driver under Xvfb is loaded and unloaded inside
# SDL, and what it leaves behind can no longer be named for LeakSanitizer.
SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 \
LSAN_OPTIONS="suppressions=$suppressions${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
  xvfb-run -a -s "-screen 0 1280x800x24" "$quillmoor" --frames 5 --data "$work/data" --screenshot "$work/out.png"

"$png_check" "$work/out.png" 1136 640
