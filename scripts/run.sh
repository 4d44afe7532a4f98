#!/usr/bin/env bash
# Builds the optimised client, the local play stack and the placeholder content (only what changed),
# starts the stack on free loopback ports and plays the client against it; the stack stops when the
# client exits, Ctrl-C included. Arguments pass through to quillmoor. Given any of --server,
# --remote-settings, --content-store or --probe, the client runs against those addresses and no stack is
# started.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

build=build/release
own_stack=1
for arg in "$@"; do
  case "$arg" in
    --server|--server=*|--remote-settings|--remote-settings=*|--content-store|--content-store=*|--probe|--probe=*)
      own_stack=0 ;;
  esac
done

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQM_TESTS=OFF -DQM_BENCH=OFF >/dev/null
targets=(quillmoor)
if ((own_stack)); then
  targets+=(quillmoor-localstack)
  # The placeholder content is drawn and packed by the content target into $build/content/, which the
  # stack serves.
  targets+=(content)
fi
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

client_args=()
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display; running headless"
  client_args+=(--headless)
fi

if ((!own_stack)); then
  exec "$build/quillmoor" "${client_args[@]}" "$@"
fi

work=$(mktemp -d)
stack_pid=""
stop_stack() {
  if [ -n "$stack_pid" ] && kill -0 "$stack_pid" 2>/dev/null; then
    kill -TERM "$stack_pid" 2>/dev/null || true
    wait "$stack_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap stop_stack EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

log="$build/localstack.log"
"$build/tools/localstack/quillmoor-localstack" >"$work/line" 2>"$log" &
stack_pid=$!

# The stack's first line: "localstack game=HOST:PORT http=URL remote-settings=URL content-store=URL probe=URL".
line=""
for _ in $(seq 100); do
  line=$(head -n 1 "$work/line" 2>/dev/null || true)
  [[ "$line" == *$'probe='* ]] && break
  if ! kill -0 "$stack_pid" 2>/dev/null; then
    echo "run.sh: the local stack did not start; see $log" >&2
    cat "$log" >&2
    exit 1
  fi
  sleep 0.1
done
field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<"$line"; }
server=$(field game)
if [ -z "$server" ]; then
  echo "run.sh: no address line from the local stack; see $log" >&2
  exit 1
fi
echo "run.sh: local stack at $server and $(field http) (log: $log)"

status=0
"$build/quillmoor" --server "$server" --remote-settings "$(field remote-settings)" \
  --content-store "$(field content-store)" --probe "$(field probe)" "${client_args[@]}" "$@" || status=$?
exit "$status"
