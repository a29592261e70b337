#!/bin/sh
# The real game in a real window, from the main menu into the first level, by X events. Usage: real_window.sh GAME
set -eu
home=$(mktemp -d)
saves=$home/Brassweir/Marlowind/save/Standalone
server= game=
trap 'kill $game $server 2>/dev/null || true; wait; cat "$home/log"; rm -rf "$home"' EXIT
trap 'exit 1' INT TERM

# Repeats ACTION until EVIDENCE holds: on a slow machine any one press may come too early, and none does harm.
until_it() {
    evidence=$1 action=$2
    give_up=$(($(date +%s) + 300))
    until eval "$evidence"; do
        kill -0 $server $game
        [ "$(date +%s)" -lt $give_up ] || { echo "It never came true: $evidence"; exit 1; }
        eval "$action"
        sleep 0.2
    done
}

click() {
    xdotool mousemove "$1" "$2" sleep 0.1 click 1 sleep 0.1
}

touch "$home/log"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3> "$home/display" 2> /dev/null &
server=$!
until_it '[ -s "$home/display" ]' :

DISPLAY=:$(cat "$home/display")
export DISPLAY SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null XDG_DATA_HOME="$home"
# On a display SDL talks to D-Bus, whose library keeps a buffer past the end.
echo leak:libdbus-1.so > "$home/leaks"
LSAN_OPTIONS=suppressions=$home/leaks "$1" > "$home/log" 2>&1 &
game=$!

# Play, then Investigate. The same clicks hurry the comic along.
until_it '[ -e "$saves/level_0_0.json" ]' 'click 260 338; click 640 665'

# They end the opening conversation too, and then the drummer gives his clue.
until_it 'grep -q "\"UnlockedClues\":\[[0-9]" "$saves/level_0_0.json"' 'click 640 665; click 485 300'

kill -TERM $game
wait $game
game=
! grep -qE ' (warning|error): ' "$home/log"
