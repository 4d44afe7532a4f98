#!/usr/bin/env bash
# The title page in a window on a virtual display, against the local play stack: a guest first plays the
# road once in the end-to-end test (downloading the content and signing in), then quillmoor opens its
# window on that data folder, reopens the content, and draws the returning player's title page, which needs
# no input. The last frame must show the title art where the page puts it.
# Usage: title_smoke.sh QUILLMOOR E2E_TESTS LOCALSTACK CONTENT_DIR PNG_CHECK SUPPRESSIONS WORLD
# (WORLD: a world file whose guests have done the tutorials, as the end-to-end road's.)
set -euo pipefail
quillmoor=$1 e2e=$2 localstack=$3 content=$4 png_check=$5 suppressions=$6 world=$7

work=$(mktemp -d)
stack_pid=
cleanup() {
  if [[ -n $stack_pid ]]; then kill "$stack_pid" 2>/dev/null || true; wait "$stack_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

QM_E2E_KEEP_DATA="$work/data" "$e2e" --gtest_filter='PlayRoadTest.AGuestDownloadsSignsInAndLands' >"$work/e2e.log" 2>&1 ||
  { cat "$work/e2e.log" >&2; echo "title_smoke: the guest's first road failed" >&2; exit 1; }

"$localstack" --world "$world" --content "$content" >"$work/stack.line" 2>"$work/stack.log" &
stack_pid=$!
for _ in $(seq 100); do [[ -s $work/stack.line ]] && break; sleep 0.1; done
line=$(head -n1 "$work/stack.line")
field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<" $line"; }
game=$(field game) remote=$(field remote-settings) store=$(field content-store) probe=$(field probe)
[[ -n $game && -n $remote ]] || { echo "title_smoke: the stack printed no addresses: $line" >&2; exit 1; }

SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 \
LSAN_OPTIONS="suppressions=$suppressions${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
  xvfb-run -a -s "-screen 0 1280x800x24" "$quillmoor" --frames 240 --data "$work/data" --screenshot "$work/title.png" \
    --server "$game" --remote-settings "$remote" --content-store "$store" --probe "$probe"

if [[ -n ${QM_RENDER_DUMP:-} ]]; then cp "$work/title.png" "$QM_RENDER_DUMP/title-smoke.png"; fi
# The title art: 300 by 140 on the screen, its centre 190 above the screen's; a corner clear of its name.
"$png_check" "$work/title.png" 1136 640 440 80 51 92 122
