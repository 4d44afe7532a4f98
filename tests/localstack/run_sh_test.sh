#!/usr/bin/env bash
# scripts/run.sh as a player calls it, with the test build's client and stack in place of the release
# build (QM_RUN_PREBUILT): options are answered before anything is built or started, relative paths are the
# caller's, the printed command starts another player on the same stack, two runs keep two logs, and a
# stack that dies says so in one line.
# Usage: run_sh_test.sh QUILLMOOR LOCALSTACK REPOSITORY
set -euo pipefail
quillmoor=$1 localstack=$2 repo=$3
run_sh="$repo/scripts/run.sh"

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "run_sh_test: $*" >&2
  exit 1
}
# Waits up to 60 s for `pattern` in `file`.
await() {
  for _ in $(seq 600); do
    grep -q -- "$2" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "never saw '$2' in $1: $(cat "$1" 2>/dev/null)"
}

# A cmake that tells on whoever calls it: nothing below the option checks may build.
mkdir -p "$work/bin"
printf '#!/bin/sh\necho called >>"%s/cmake-called"\nexit 1\n' "$work" >"$work/bin/cmake"
chmod +x "$work/bin/cmake"

# --help: every option the client itself lists, and nothing it does not.
PATH="$work/bin:$PATH" bash "$run_sh" --help >"$work/help" 2>&1 || fail "--help failed: $(cat "$work/help")"
listed() { grep -oE '^  --[a-z][a-z0-9-]*' "$1" | sed 's/^  //' | grep -vx -- '--help' | sort -u; }
"$quillmoor" --help >"$work/client-help"
diff <(listed "$work/client-help") <(listed "$work/help") >"$work/help-diff" ||
  fail "run.sh --help and quillmoor --help list other options:$(printf '\n')$(cat "$work/help-diff")"

# Bad options: exit 2 with one line, before any build.
while IFS='|' read -r args said; do
  read -ra argv <<<"$args"
  status=0
  PATH="$work/bin:$PATH" bash "$run_sh" "${argv[@]}" >"$work/out" 2>"$work/err" || status=$?
  [[ $status -eq 2 ]] || fail "$args: exit $status, not 2"
  [[ ! -s $work/out && $(wc -l <"$work/err") -eq 1 ]] || fail "$args: not one line: $(cat "$work/out" "$work/err")"
  grep -q -- "$said" "$work/err" || fail "$args: '$(cat "$work/err")' does not say '$said'"
done <<'EOF'
--bogus|unknown option --bogus
--headless --no-such=1|unknown option --no-such
-x|unknown option -x
--frames|--frames takes N
--frames many|whole number
--keyboard-height=0|pixels
EOF
[[ ! -e $work/cmake-called ]] || fail "an option check ran cmake"

# The test build in the place of the release build; the stack's players, logs and the second player's data
# folder go there too.
pre="$work/prebuilt"
mkdir -p "$pre/tools/localstack" "$work/caller"
ln -s "$quillmoor" "$pre/quillmoor"
ln -s "$localstack" "$pre/tools/localstack/quillmoor-localstack"
export QM_RUN_PREBUILT=$pre

# One player for a while, from a folder of the caller's own, with relative paths.
(cd "$work/caller" && exec bash "$run_sh" --headless --frames 100000 --data first/data \
  --screenshot first.png >"$work/first.out" 2>"$work/first.err") &
pids+=($!)
first_pid=$!
await "$work/first.out" "another player on this stack"
grep -qE 'content store http://127\.0\.0\.1:[0-9]+/content/, probe http://127\.0\.0\.1:[0-9]+/probe' \
  "$work/first.out" || fail "no content-store and probe addresses: $(cat "$work/first.out")"
for _ in $(seq 600); do [[ -d $work/caller/first/data ]] && break; sleep 0.1; done
[[ -d $work/caller/first/data ]] || fail "the relative --data did not land in the caller's folder"

# The printed command, as a second player would paste it, with a few frames and a picture.
join=$(sed -n 's/^run.sh: another player on this stack ([^)]*): //p' "$work/first.out")
[[ $join == *"--data $pre/players/2"* ]] || fail "the second player has no data folder of its own: $join"
(cd "$work/caller" && eval "$join --headless --frames 30 --screenshot second.png") >"$work/second.out" 2>&1 ||
  fail "the second player's command failed: $(cat "$work/second.out")"
[[ -s $work/caller/second.png && -d $pre/players/2 ]] || fail "the second player did not run: $(cat "$work/second.out")"
grep -q "local stack at" "$work/second.out" && fail "the second player started a stack of its own"

# A second run.sh at once keeps a log of its own.
(cd "$work/caller" && bash "$run_sh" --headless --frames 30 --data third >"$work/third.out" 2>&1) ||
  fail "a second run at once failed: $(cat "$work/third.out")"
log_of() { sed -n 's/.*; its log: //p' "$1"; }
[[ -n $(log_of "$work/first.out") && $(log_of "$work/first.out") != "$(log_of "$work/third.out")" ]] ||
  fail "two runs share a log: $(log_of "$work/first.out")"
[[ -s $(log_of "$work/first.out") && -s $(log_of "$work/third.out") ]] || fail "a run's log is missing"

# The first stack dies: one line says so; the client is not stopped by it.
stack_pid=$(sed -n 's/.*the stack (pid \([0-9]*\)).*/\1/p' "$work/first.out")
[[ -n $stack_pid ]] || fail "no stack pid printed"
kill -KILL "$stack_pid"
await "$work/first.err" "the local stack ended early (killed by signal 9)"
[[ $(wc -l <"$work/first.err") -eq 1 ]] || fail "more than one line about the stack: $(cat "$work/first.err")"
kill -0 "$first_pid" || fail "run.sh ended with its stack"
kill -TERM "$first_pid"
wait "$first_pid" || true
pids=()
[[ -s $work/caller/first.png ]] || fail "the relative --screenshot did not land in the caller's folder"

# The social graph: a demo one whose pictures the stack serves, unless the player gives one.
fake="$work/fake"
mkdir -p "$fake/tools/localstack"
ln -s "$localstack" "$fake/tools/localstack/quillmoor-localstack"
cat >"$fake/quillmoor" <<FAKE
#!/bin/sh
printf '%s\n' "\$@" >"$work/fake-args"
prev=""
for arg; do
  [ "\$prev" = "--social-graph" ] && cp "\$arg" "$work/fake-graph.json"
  prev=\$arg
done
exit 0
FAKE
chmod +x "$fake/quillmoor"
QM_RUN_PREBUILT=$fake bash "$run_sh" --headless --data "$work/fake-data" >"$work/fake.out" 2>&1 ||
  fail "run.sh with the recording client failed: $(cat "$work/fake.out")"
[[ -s $work/fake-graph.json ]] || fail "no demo social graph handed over: $(cat "$work/fake-args")"
grep -q '"id": "demo-9111"' "$work/fake-graph.json" || fail "the demo graph lacks the stack's social friends"
grep -qE '"picture": "http://127\.0\.0\.1:[0-9]+/picture\.png"' "$work/fake-graph.json" ||
  fail "the demo graph's pictures are not on the stack: $(cat "$work/fake-graph.json")"
rm -f "$work/fake-graph.json"
echo '{}' >"$work/mine.json"
QM_RUN_PREBUILT=$fake bash "$run_sh" --headless --data "$work/fake-data" --social-graph "$work/mine.json" \
  >"$work/fake.out" 2>&1 || fail "run.sh with a social graph of the player's failed: $(cat "$work/fake.out")"
[[ $(grep -c -- '--social-graph' "$work/fake-args") -eq 1 ]] && grep -qx -- "--social-graph=$work/mine.json" "$work/fake-args" ||
  fail "the player's own social graph was not the only one: $(cat "$work/fake-args")"
echo "run_sh_test: ok"
