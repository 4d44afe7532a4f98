#!/usr/bin/env bash
# Builds the optimised client, the local play stack and the placeholder content (only what changed),
# starts the stack on free loopback ports and plays the client against it; the stack stops when the
# client exits, Ctrl-C included. Arguments pass through to quillmoor. Given any of --server,
# --remote-settings, --content-store or --probe, the client runs against those addresses and no stack is
# started.
#
# Given --autoplay FILE, the play file's "# stack: OPTIONS" lines name what the stack is started with (such
# as --tutorials-done or --world FILE, FILE taken from the play file's folder); a file without one plays on
# the shipped world. The client runs in the folder run.sh was called from, so a play file's relative
# screenshots land there.
#
# The options are checked before anything is built or started, against the client's own table of options
# in the sources; relative FILE and DIR values are taken from the folder run.sh was called from.
# QM_RUN_PREBUILT=DIR plays with the executables of a build folder that is already built (the tests use
# their own build), building nothing.
set -euo pipefail
caller=$PWD
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"

# The client's options as "key VALUE" lines (VALUE empty for a switch), read from where the client
# declares them: its own table and the outside services' table.
client_options() {
  sed -nE 's/^[[:space:]]*\{"([a-z][a-z0-9-]*)", "([^"]*)",.*/\1 \2/p' shell/ClientSettings.cpp
  sed -nE 's/^[[:space:]]*\{\{"([a-z][a-z0-9-]*)",.*/\1 VALUE/p' services/Configuration.cpp
}

usage() {
  cat <<'EOF'
Usage: bash scripts/run.sh [client options] [ADDRESS]
Builds the client, the local play stack and its content, starts the stack on free loopback ports and
plays the client against it. Once the stack is up it prints its addresses and the command that starts
another player against the same stack. The stack keeps its players in build/release/localstack-state and
logs to a file of each run's own under build/release/logs/.
Given --server, --remote-settings, --content-store or --probe, no stack is started and the client plays
against the addresses given.
Relative FILE and DIR values are taken from the folder run.sh is called from, where the client runs.
With --autoplay FILE, the stack starts as the play file's "# stack: OPTIONS" lines say.
Client options (what each does: quillmoor --help, or the README's Configuration):
EOF
  while read -r key value; do
    printf '  --%s%s\n' "$key" "${value:+ $value}"
  done < <(client_options)
  echo "  --help, -h       this text"
}

declare -A takes=()
while read -r key value; do takes[$key]=$value; done < <(client_options)

refuse() {
  echo "run.sh: $1 (see bash scripts/run.sh --help)" >&2
  exit 2
}

# Checks every argument and makes relative FILE and DIR values absolute, into `args`.
args=()
own_stack=1
data_dir=""
autoplay_file=""
declare -A given=()
headless_given=0
social_given=0
i=1
while ((i <= $#)); do
  arg=${!i}
  ((i++)) || true
  case "$arg" in
    --help|-h) usage; exit 0 ;;
    --*) ;;
    -*) refuse "unknown option $arg" ;;
    *) args+=("$arg"); continue ;;  # an address the app is opened with; the client checks it
  esac
  key=${arg#--}
  value=""
  has_value=0
  if [[ $key == *=* ]]; then
    value=${key#*=}
    key=${key%%=*}
    has_value=1
  fi
  [[ $key =~ ^[a-z][a-z0-9-]*$ && -v takes[$key] ]] || refuse "unknown option --$key"
  meta=${takes[$key]}
  if [[ -n $meta ]] && ((!has_value)); then
    ((i <= $#)) || refuse "--$key takes $meta"
    value=${!i}
    ((i++)) || true
    has_value=1
  fi
  case "$meta" in
    N) [[ $value =~ ^[0-9]+$ ]] || refuse "--$key takes a whole number of 0 or more, not '$value'" ;;
    PX) [[ $value =~ ^[1-9][0-9]*$ ]] || refuse "--$key takes a number of pixels, not '$value'" ;;
    FILE|DIR) [[ -z $value || $value == /* ]] || value="$caller/$value" ;;
  esac
  case "$key" in
    server|remote-settings|content-store|probe) own_stack=0 ;;
    data) data_dir=$value ;;
    autoplay) autoplay_file=$value ;;
    headless) headless_given=1 ;;
    social-graph) social_given=1 ;;
  esac
  given[$key]=1
  if ((has_value)); then args+=("--$key=$value"); else args+=("--$key"); fi
done

# The stack a play file asks for: its "# stack: OPTIONS" lines, any number, read before anything is built.
# A play file may name the world and the starters; the ports, the state folder and the content are run.sh's.
stack_args=()
if [[ -n $autoplay_file && -f $autoplay_file && -r $autoplay_file ]]; then
  play_dir=$(cd "$(dirname "$autoplay_file")" && pwd)
  number=0
  while IFS= read -r line || [[ -n $line ]]; do
    number=$((number + 1))
    [[ $line =~ ^[[:space:]]*#[[:space:]]*stack:(.*)$ ]] || continue
    read -ra words <<<"${BASH_REMATCH[1]}"
    where="$autoplay_file:$number"
    j=0
    while ((j < ${#words[@]})); do
      word=${words[j]}
      j=$((j + 1))
      case "$word" in
        --tutorials-done|--basic-tutorial-done|--without-avatar) stack_args+=("$word") ;;
        --world|--tick-ms)
          ((j < ${#words[@]})) || refuse "$where: the stack's $word takes a value"
          value=${words[j]}
          j=$((j + 1))
          if [[ $word == --world && $value != /* ]]; then value="$play_dir/$value"; fi
          if [[ $word == --world && ! -f $value ]]; then refuse "$where: no world file $value"; fi
          stack_args+=("$word" "$value") ;;
        --crowd)
          ((j + 1 < ${#words[@]})) || refuse "$where: the stack's --crowd takes N ROOM"
          stack_args+=("$word" "${words[j]}" "${words[j + 1]}")
          j=$((j + 2)) ;;
        *) refuse "$where: '$word' is no stack option a play file may name (--tutorials-done, --basic-tutorial-done, --without-avatar, --world FILE, --crowd N ROOM, --tick-ms N)" ;;
      esac
    done
  done <"$autoplay_file"
fi

if [[ -n ${QM_RUN_PREBUILT:-} ]]; then
  build=$(cd "$QM_RUN_PREBUILT" && pwd)
else
  build=$repo/build/release
  bash scripts/deps.sh
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQM_TESTS=OFF -DQM_BENCH=OFF >/dev/null
  targets=(quillmoor)
  if ((own_stack)); then
    # The placeholder content is drawn and packed by the content target into $build/content/, which the
    # stack serves.
    targets+=(quillmoor-localstack content)
  fi
  # CMAKE_BUILD_PARALLEL_LEVEL, when set, says how many jobs a shared machine can give the build.
  cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${targets[@]}"
fi

client_args=()
if ((!headless_given)) && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display; running headless"
  client_args+=(--headless)
fi

if ((!own_stack)); then
  # An address neither given nor in the data folder's settings file is not configured: the client then
  # fails that road at once, which a player sees only as "Couldn't reach the internet".
  conf="${data_dir:-${XDG_DATA_HOME:-$HOME/.local/share}/quillmoor}/quillmoor.conf"
  missing=()
  meaning=()
  declare -A means=([server]="no game server to sign in to" [remote-settings]="no remote settings"
    [content-store]="no content to download" [probe]="no internet probe, so the internet counts as not reachable")
  for key in server remote-settings content-store probe; do
    [[ -v given[$key] ]] && continue
    [[ -f $conf ]] && grep -qE "^[[:space:]]*$key[[:space:]]*=[[:space:]]*[^[:space:]#]" "$conf" && continue
    missing+=("--$key")
    meaning+=("${means[$key]}")
  done
  if ((${#missing[@]})); then
    joined=$(printf '%s; ' "${meaning[@]}")
    seen="the start-up stops where it first needs one"
    [[ " ${missing[*]} " != *" --probe "* ]] || seen="the player sees \"Couldn't reach the internet\""
    echo "run.sh: no local stack, and ${missing[*]} not configured (neither given nor in $conf): ${joined%; }; $seen. Give all of --server, --remote-settings, --content-store and --probe, or none to play on the local stack" >&2
  fi
  if ((${#stack_args[@]})); then
    echo "run.sh: no local stack, so the play file's stack options (${stack_args[*]}) are not used" >&2
  fi
  cd "$caller"
  exec "$build/quillmoor" "${client_args[@]}" "${args[@]}"
fi

work=$(mktemp -d)
stack_pid=""
watcher_pid=""
client_pid=""
stop_stack() {
  # The watcher stays quiet about an end that run.sh asked for.
  : >"$work/stopping" 2>/dev/null || true
  [ -n "$stack_pid" ] || stack_pid=$(cat "$work/stack.pid" 2>/dev/null || true)
  if [ -n "$stack_pid" ] && kill -0 "$stack_pid" 2>/dev/null; then
    kill -TERM "$stack_pid" 2>/dev/null || true
  fi
  if [ -n "$watcher_pid" ]; then wait "$watcher_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
# A signal ends the client first (Ctrl-C reaches it anyway; a TERM sent to run.sh alone must be passed on).
on_signal() {
  : >"$work/stopping" 2>/dev/null || true
  if [ -n "$client_pid" ]; then
    kill -"$1" "$client_pid" 2>/dev/null || true
    wait "$client_pid" 2>/dev/null || true
  fi
  exit "$2"
}
trap stop_stack EXIT
trap 'on_signal INT 130' INT
trap 'on_signal TERM 143' TERM
trap 'on_signal HUP 129' HUP

# Each run logs to a file of its own, so two runs at once keep both logs; the newest twenty are kept.
mkdir -p "$build/logs"
log="$build/logs/localstack-$(date +%Y%m%d-%H%M%S)-$$.log"
{ ls -1t "$build"/logs/localstack-*.log 2>/dev/null || true; } | tail -n +21 | xargs -r rm -f --
state="$build/localstack-state"

# The watcher: the stack's parent, which says so in one line when the stack ends before run.sh stops it.
# Its own standard error goes to fd 3, so that the shell's own report of a killed job stays unsaid. The
# stack runs in a session of its own: a Ctrl-C in the terminal is for run.sh and the client, and run.sh
# then stops the stack itself, so an interrupt never looks like an early end.
(
  exec 3>&2 2>/dev/null
  setsid "$build/tools/localstack/quillmoor-localstack" --state "$state" "${stack_args[@]}" >"$work/line" 2>"$log" &
  echo $! >"$work/stack.pid"
  status=0
  wait $! || status=$?
  if [ ! -e "$work/stopping" ] && [ -e "$work/started" ]; then
    how="exit status $status"
    ((status <= 128)) || how="killed by signal $((status - 128))"
    echo "run.sh: the local stack ended early ($how); the client has no server now; its log: $log" >&3
  fi
) &
watcher_pid=$!

# The stack's first line: "localstack game=HOST:PORT http=URL remote-settings=URL content-store=URL
# probe=URL privacy-policy=URL terms=URL", whole once it ends in a newline.
line=""
for _ in $(seq 100); do
  [ -z "$stack_pid" ] && [ -s "$work/stack.pid" ] && stack_pid=$(cat "$work/stack.pid")
  if [ -s "$work/line" ] && [ "$(wc -l <"$work/line")" -ge 1 ]; then
    line=$(head -n 1 "$work/line")
    break
  fi
  if ! kill -0 "$watcher_pid" 2>/dev/null; then
    echo "run.sh: the local stack did not start; its log: $log" >&2
    cat "$log" >&2
    exit 1
  fi
  sleep 0.1
done
stack_pid=$(cat "$work/stack.pid")
field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<"$line"; }
server=$(field game)
if [ -z "$server" ] || [ -z "$(field terms)" ]; then
  echo "run.sh: no address line from the local stack; its log: $log" >&2
  exit 1
fi
: >"$work/started"
stack_options=(--server "$server" --remote-settings "$(field remote-settings)"
  --content-store "$(field content-store)" --probe "$(field probe)"
  --privacy-policy "$(field privacy-policy)" --terms "$(field terms)")

# Another player needs a data folder of its own; the first free of players/2, players/3, ...
players="$build/players"
n=2
while [ -n "$data_dir" ] && [ "$(realpath -m "$data_dir")" = "$(realpath -m "$players/$n")" ]; do n=$((n + 1)); done
join=(bash "$repo/scripts/run.sh" "${stack_options[@]}" --data "$players/$n")

echo "run.sh: local stack at $server (game), content store $(field content-store), probe $(field probe)"
echo "run.sh: the stack (pid $stack_pid) keeps its players in $state; its log: $log"
if ((${#stack_args[@]})); then echo "run.sh: the stack started as the play file asks: ${stack_args[*]}"; fi
echo "run.sh: another player on this stack (a --data folder of its own for each): $(printf '%q ' "${join[@]}")"

# Linking the social account needs one on the client's side: unless the player has a social graph of
# their own, a demo one with the stack's demo social friends, their pictures served by the stack.
social_options=()
own_data=${data_dir:-${XDG_DATA_HOME:-$HOME/.local/share}/quillmoor}
if ((!social_given)) && [ ! -e "$own_data/social-graph.json" ]; then
  http=$(field http)
  http=${http%/}
  cat >"$work/social-graph.json" <<JSON
{
  "appId": "local-demo-app",
  "account": {"id": "demo-player", "accessToken": "local-demo-token"},
  "pictureAddress": "$http/picture.png?id={id}",
  "messengerShareAddress": "$http/messenger",
  "friends": [
    {"id": "demo-9111", "name": "Fern", "picture": "$http/picture.png"},
    {"id": "demo-9112", "name": "Basil", "picture": "$http/picture.png"},
    {"id": "demo-9113", "name": "Clover", "picture": "$http/picture.png"},
    {"id": "demo-9114", "name": "Moss", "picture": "$http/missing.png"}
  ]
}
JSON
  social_options=(--social-graph "$work/social-graph.json")
fi

status=0
cd "$caller"
"$build/quillmoor" "${stack_options[@]}" "${social_options[@]}" "${client_args[@]}" "${args[@]}" <&0 &
client_pid=$!
wait "$client_pid" || status=$?
client_pid=""
exit "$status"
