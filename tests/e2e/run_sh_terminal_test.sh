#!/usr/bin/env bash
# scripts/run.sh as a terminal meets it, with the test build's client and stack in place of the release build
# (QM_RUN_PREBUILT): a Ctrl-C (SIGINT to the whole foreground group) ends the run without a word about the
# stack ending early, and the stack with it; a play file's "# stack:" lines start the stack as they say
# (a relative world taken from the play file's folder) and a wrong one is refused before anything runs; the
# client runs in the caller's folder; --server alone says in one line which addresses are not configured.
# Usage: run_sh_terminal_test.sh QUILLMOOR LOCALSTACK REPOSITORY
set -euo pipefail
quillmoor=$1 localstack=$2 repo=$3
run_sh="$repo/scripts/run.sh"

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -TERM -- "-$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "run_sh_terminal_test: $*" >&2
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

mkdir -p "$work/bin" "$work/caller"
printf '#!/bin/sh\necho called >>"%s/cmake-called"\nexit 1\n' "$work" >"$work/bin/cmake"
chmod +x "$work/bin/cmake"

# A stack line that names what run.sh owns, or no option at all, is refused in one line before any build.
while IFS='|' read -r header said; do
  printf '# a play\n# stack: %s\nwait 1\n' "$header" >"$work/wrong.play"
  status=0
  PATH="$work/bin:$PATH" bash "$run_sh" --autoplay "$work/wrong.play" >"$work/out" 2>"$work/err" || status=$?
  [[ $status -eq 2 && ! -s $work/out && $(wc -l <"$work/err") -eq 1 ]] ||
    fail "'$header': exit $status: $(cat "$work/out" "$work/err")"
  grep -q -- "wrong.play:2: $said" "$work/err" || fail "'$header': '$(cat "$work/err")' does not say '$said'"
done <<'EOF'
--state /tmp/x|'--state' is no stack option
--tutorials-done --game-port 1|'--game-port' is no stack option
--world|the stack's --world takes a value
--world no-such.json|no world file
EOF
[[ ! -e $work/cmake-called ]] || fail "a stack line's check ran cmake"

# The test build in the place of the release build.
pre="$work/prebuilt"
mkdir -p "$pre/tools/localstack"
ln -s "$quillmoor" "$pre/quillmoor"
ln -s "$localstack" "$pre/tools/localstack/quillmoor-localstack"
export QM_RUN_PREBUILT=$pre

# Ctrl-C in the terminal: SIGINT to run.sh's whole process group, as the terminal sends it to its
# foreground job (job control gives the run a group of its own, with SIGINT not ignored).
set -m
(cd "$work/caller" && exec bash "$run_sh" --headless --frames 100000 --data first) \
  >"$work/first.out" 2>"$work/first.err" &
first=$!
set +m
pids+=($first)
await "$work/first.out" "another player on this stack"
stack_pid=$(sed -n 's/.*the stack (pid \([0-9]*\)).*/\1/p' "$work/first.out")
[[ -n $stack_pid ]] || fail "no stack pid printed"
sleep 2
kill -INT -- "-$first"
status=0
wait "$first" || status=$?
pids=()
[[ $status -eq 130 ]] || fail "an interrupted run exits $status, not 130: $(cat "$work/first.err")"
grep -q "ended early" "$work/first.err" && fail "an interrupt reads as an early end: $(cat "$work/first.err")"
for _ in $(seq 100); do kill -0 "$stack_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$stack_pid" 2>/dev/null && fail "the stack outlived the interrupted run"

# A recording client: its folder, its arguments; the stack as the play file's stack lines say.
fake="$work/fake"
mkdir -p "$fake/tools/localstack" "$work/plays"
ln -s "$localstack" "$fake/tools/localstack/quillmoor-localstack"
cat >"$fake/quillmoor" <<FAKE
#!/bin/sh
pwd >"$work/fake-folder"
printf '%s\n' "\$@" >"$work/fake-args"
exit 0
FAKE
chmod +x "$fake/quillmoor"
cp "$repo/tools/localstack/world.json" "$work/plays/my-world.json"
printf '# stack: --world my-world.json\n# stack: --tutorials-done\nwait 1\n' >"$work/plays/own.play"
(cd "$work/caller" && QM_RUN_PREBUILT=$fake bash "$run_sh" --headless --data d --autoplay ../plays/own.play \
  >"$work/own.out" 2>&1) || fail "run.sh with a stack line failed: $(cat "$work/own.out")"
grep -q "the stack started as the play file asks: --world $work/plays/my-world.json --tutorials-done" \
  "$work/own.out" || fail "the stack line was not followed: $(cat "$work/own.out")"
log=$(sed -n 's/.*; its log: //p' "$work/own.out" | head -n 1)
grep -q "world $work/plays/my-world.json" "$log" || fail "the stack did not start on the play's world: $(cat "$log")"
[[ $(cat "$work/fake-folder") == "$work/caller" ]] || fail "the client ran in $(cat "$work/fake-folder"), not the caller's folder"

# --server alone: one line naming the addresses that are not configured; none once they are.
QM_RUN_PREBUILT=$fake bash "$run_sh" --headless --data "$work/alone" --server 127.0.0.1:9 \
  >"$work/alone.out" 2>"$work/alone.err" || fail "run.sh --server failed: $(cat "$work/alone.err")"
[[ $(wc -l <"$work/alone.err") -eq 1 ]] || fail "not one line for --server alone: $(cat "$work/alone.err")"
grep -q -- "--remote-settings --content-store --probe not configured" "$work/alone.err" ||
  fail "the line does not name what is missing: $(cat "$work/alone.err")"
grep -q "Couldn't reach the internet" "$work/alone.err" || fail "the line does not say what it means"
mkdir -p "$work/configured"
printf 'remote-settings = http://127.0.0.1:9/\ncontent-store = http://127.0.0.1:9/c/ # the bundles\n' \
  >"$work/configured/quillmoor.conf"
QM_RUN_PREBUILT=$fake bash "$run_sh" --headless --data "$work/configured" --server 127.0.0.1:9 \
  --probe http://127.0.0.1:9/ >"$work/conf.out" 2>"$work/conf.err" || fail "run.sh --server failed"
[[ ! -s $work/conf.err ]] || fail "a line although every address is configured: $(cat "$work/conf.err")"
echo "run_sh_terminal_test: ok"
