#!/usr/bin/env bash
# The window path on a virtual display: quillmoor opens its window, runs five frames and writes the last
# one as a PNG, which must decode at the window's size. Every address it is given is a closed loopback port,
# so the first frame is the one a player sees with nothing reachable.
# Usage: window_smoke.sh QUILLMOOR PNG_CHECK SUPPRESSIONS
set -euo pipefail
quillmoor=$1 png_check=$2 suppressions=$3

# The discard port: nothing listens there on a test machine, and the check says so if something does.
closed=127.0.0.1:9
if (exec 3<>/dev/tcp/127.0.0.1/9) 2>/dev/null; then
  echo "window_smoke: something listens on $closed; the smoke step needs it closed" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# SDL's own software renderer on the window: Mesa's GL driver under Xvfb is loaded and unloaded inside
# SDL, and what it leaves behind can no longer be named for LeakSanitizer.
SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 \
LSAN_OPTIONS="suppressions=$suppressions${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
  xvfb-run -a -s "-screen 0 1280x800x24" "$quillmoor" --frames 5 --data "$work/data" --screenshot "$work/out.png" \
    --server "$closed" --remote-settings "http://$closed/" --content-store "http://$closed/" \
    --probe "http://$closed/"

"$png_check" "$work/out.png" 1136 640
