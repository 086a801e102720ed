#!/usr/bin/env bash
# Two apps, each with its own data folder, on one demo back end process: a challenge one user sends
# reaches the other, and the other's accept reaches the first.
# TwoUsers.sh APP DEMOBACKEND SCRIPTS_DIR WORK_DIR
set -u
# Local noon whatever the machine's hour: the demo back end awards badges by the hour.
export TZ="NOON$(( 10#$(date -u +%H) - 12 ))"
app=$1 backend=$2 scripts=$3 work=$4
rm -rf "$work" && mkdir -p "$work/state" "$work/ana" "$work/bo"
server=""
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; wait 2>/dev/null' EXIT
# A free port: the back end says so and exits when the one tried is taken.
for try in $(seq 1 20); do
  port=$((20000 + RANDOM % 40000))
  "$backend" "$port" "$work/state" > "$work/server.log" 2>&1 &
  server=$!
  for wait in $(seq 1 50); do
    grep -q "Demo back end at" "$work/server.log" && break 2
    kill -0 "$server" 2>/dev/null || continue 2
    sleep 0.1
  done
done
grep -q "Demo back end at" "$work/server.log" || { echo "the demo back end did not start"; cat "$work/server.log"; exit 1; }
run() { # USER SCRIPT
  if ! APP_DATA_DIR="$work/$1" timeout 120 "$app" --api-url "http://127.0.0.1:$port/" --script "$scripts/$2" --fast > "$work/$2.out" 2>&1; then
    echo "$2 failed:"; tail -40 "$work/$2.out"; exit 1
  fi
}
run ana two-users-ana-challenges-bo.txt
run bo two-users-bo-accepts.txt
run ana two-users-ana-sees-it-active.txt
echo "both users see the challenge"
