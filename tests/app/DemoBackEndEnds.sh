#!/usr/bin/env bash
# The demo back end runs as a process of the app's: it ends when the app quits (and is waited for,
# so the next run finds what it kept), and when the app is killed outright.
# DemoBackEndEnds.sh APP WORK_DIR
set -u
app=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
fail() { echo "$1"; echo "--- app output"; tail -20 "$work/out" 2>/dev/null; exit 1; }
# The back end's process, found by the data folder it was given.
backend_of() { pgrep -f "stretchcoach-demo .*$1" ; }
ended() { # PID: gone, or ended and only waiting for its parent's successor to reap it
  local state
  state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)
  [ -z "$state" ] || [ "$state" = Z ]
}

printf 'expect Intro 15\nquit\n' > "$work/quits.txt"
APP_DATA_DIR="$work/quits" timeout 60 "$app" --demo --script "$work/quits.txt" --fast > "$work/out" 2>&1 ||
  fail "the app did not quit well"
[ -z "$(backend_of "$work/quits")" ] || fail "the demo back end outlived the app that quit"

# Typed commands that never come: the app runs until it is killed.
sleep 600 | APP_DATA_DIR="$work/killed" "$app" --demo --fast > "$work/out" 2>&1 &
app_pid=$!
trap 'kill -9 $app_pid 2>/dev/null; pkill -P $$ sleep 2>/dev/null' EXIT
for try in $(seq 1 300); do
  grep -q "== Intro ==" "$work/out" && break
  kill -0 $app_pid 2>/dev/null || fail "the app ended before Intro"
  sleep 0.1
done
backend=$(backend_of "$work/killed")
[ -n "$backend" ] || fail "no demo back end process beside the app"
kill -9 $app_pid
for try in $(seq 1 100); do
  ended "$backend" && exit 0
  sleep 0.1
done
fail "the demo back end still runs after its app was killed"
