#!/usr/bin/env bash
# Plays a new user's first steps at a real terminal: the app runs in tmux, the road is typed with
# send-keys, and the screen is read with capture-pane as a person reads it. Each expected text is
# awaited (polling, with a generous bound for a loaded machine), never timed.
# usage: terminal-road.sh APP DATA_DIR
set -euo pipefail
app=$1
data=$2
bound=${APP_TERMINAL_BOUND:-120}
command -v tmux >/dev/null || { echo "tmux is not installed (scripts/deps.sh installs it)"; exit 1; }
rm -rf "$data"
mkdir -p "$data"
socket="stretchcoach-road-$$"
tmux_() { tmux -L "$socket" -f /dev/null "$@"; }
trap 'tmux_ kill-server 2>/dev/null || true' EXIT
screen_file="$data/screen.txt"

# Under the leak checker, what the curses and terminfo libraries keep for the process's life is
# theirs, not the app's.
printf 'leak:libncursesw\nleak:libtinfo\n' >"$data/leaks.supp"
tmux_ new-session -d -s road -x 100 -y 40 \
  "env APP_DATA_DIR='$data' LANG=C.UTF-8 TERM=screen LSAN_OPTIONS='suppressions=$data/leaks.supp' \
     '$app' --demo-fixed --fast 2>'$data/stderr.txt'; echo \"[ended with \$?]\"; sleep 600"

screen() { tmux_ capture-pane -p -t road >"$screen_file"; cat "$screen_file"; }
# Waits until the screen holds every one of the texts; fails naming them and showing the screen.
await() {
  local start=$SECONDS
  while :; do
    screen >/dev/null
    local missing=""
    for text in "$@"; do grep -qF -- "$text" "$screen_file" || missing="$text"; done
    [ -z "$missing" ] && return 0
    if grep -qF "[ended with" "$screen_file" || (( SECONDS - start > bound )); then
      echo "FAILED: the screen does not show \"$missing\" (of: $*)"
      echo "---- screen"; cat "$screen_file"; echo "---- stderr"; cat "$data/stderr.txt" 2>/dev/null || true
      exit 1
    fi
    sleep 0.2
  done
}
# The row of the screen that holds text.
row_of() { grep -F -- "$1" "$screen_file" | head -1; }
type_line() { tmux_ send-keys -t road -l -- "$1"; tmux_ send-keys -t road Enter; }

# The first screen that waits for the user drawn in place, the status line naming it, the prompt
# on the last row (capture-pane drops the space after it).
await "== Signup ==" "  [Guest] \"Continue as a guest\"" "[screen] Signup"
[ "$(tail -n 1 "$screen_file")" = ">" ] || { echo "FAILED: the last row is not the prompt"; cat "$screen_file"; exit 1; }
grep -qx "Signup" "$screen_file" || { echo "FAILED: no status line names Signup"; cat "$screen_file"; exit 1; }
# Nothing of the loading screen is left over the screen drawn in its place.
! grep -qF "== ProgressBar ==" "$screen_file" || { echo "FAILED: the loading screen is still drawn"; exit 1; }

# A miss is answered on the answer row with the nearest names, and the screen stays.
type_line "tap Gest"
await "failed: no button \"Gest\" is shown (nearest: Guest" "== Signup =="
# help answers on a page over the screen; Esc gives the screen back.
type_line "help"
await "== help ==" "Use the screen:"
tmux_ send-keys -t road Escape
await "== Signup =="

# Completion of a shown name: "tap gu" and Tab write "tap Guest".
tmux_ send-keys -t road -l -- "tap gu"
tmux_ send-keys -t road Tab
await "> tap Guest"
tmux_ send-keys -t road Enter
await "ok: tapped Guest" "== LanguageSelection =="
# Each line typed, then its answer on the answer row.
while IFS='|' read -r line answer; do
  type_line "$line"
  await "$answer"
done <<'ROAD'
toggle Option0|ok: Option0 is on
tap Continue|ok: tapped Continue
expect StretchingStyle 5|ok: StretchingStyle is shown
toggle Option2|ok: Option2 is on
swipe left|ok: swiped left
expect LengthOfTime 5|ok: LengthOfTime is shown
toggle Option1|ok: Option1 is on
tap Continue|ok: tapped Continue
expect Sheet 5|ok: Sheet is shown
ROAD
# The onboarding sheet boxed over the screen it opened on, which stays drawn around it.
await "ok: Sheet is shown" "+- Sheet" "[screen] Sheet"
type_line "wait 1"
await "ok: waited"
type_line "tap Ok"
await "ok: tapped Ok"
type_line "expect Routine/Start 60"
await "ok: Routine/Start can be used"
type_line "tap Routine/Start"
# The review prompt over the player.
await "+- ReviewOptions" "[Yes]" "== Routine =="
type_line "tap ReviewOptions/Yes"
await "ok: tapped ReviewOptions/Yes"
# Playing: the status line tells the pose of the total, its name, the hold and the routine's time.
await "Routine | pose " " | hold 00:" " left | playing"
status=$(row_of "Routine | pose ")
[[ "$status" =~ ^Routine\ \|\ pose\ [0-9]+\ of\ [0-9]+:\ [^|]+\ \|\ hold\ 00:[0-9][0-9]\ \|\ routine\ [0-9]+:[0-9][0-9]\ left\ \|\ playing ]] ||
  { echo "FAILED: the status line reads \"$status\""; cat "$screen_file"; exit 1; }
type_line "quit"
await "[ended with 0]"
echo "the road at the terminal passed"
