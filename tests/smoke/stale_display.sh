#!/usr/bin/env bash
# A DISPLAY with no X server behind it (left over from a closed session, or a wrong number): the client must
# say in one line that it found no window and run its frames headless, not run in an invisible window.
# Usage: stale_display.sh QUILLMOOR SUPPRESSIONS
set -euo pipefail
quillmoor=$1 suppressions=$2

# A display number nothing serves: no socket, no lock file.
display=
for n in $(seq 987 1087); do
  if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then display=:$n; break; fi
done
[[ -n $display ]] || { echo "stale_display: no free display number" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
closed=127.0.0.1:9

status=0
env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY="$display" SDL_AUDIODRIVER=dummy \
LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
  "$quillmoor" --frames 5 --data "$work/data" --server "$closed" --remote-settings "http://$closed/" \
    --content-store "http://$closed/" --probe "http://$closed/" 2>"$work/err" || status=$?
cat "$work/err" >&2
[[ $status == 0 ]] || { echo "stale_display: the client exited with $status" >&2; exit 1; }
said=$(grep -c "no window (the display $display did not open.*), running headless" "$work/err" || true)
[[ $said == 1 ]] || { echo "stale_display: expected one line saying there is no window, got $said" >&2; exit 1; }
# Nothing else from the video start (the Wayland library's complaint about XDG_RUNTIME_DIR, say).
if grep -v -e "running headless" -e "^\[" -e "^quillmoor: " "$work/err" | grep -q .; then
  echo "stale_display: more than the one line about the window:" >&2
  grep -v -e "running headless" -e "^\[" -e "^quillmoor: " "$work/err" >&2
  exit 1
fi
