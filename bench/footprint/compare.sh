#!/usr/bin/env bash
# Compares the game's start-up time, memory and idle processor use with a bare SDL program's, on a 1280x720 Xvfb.
# Usage: bench/footprint/compare.sh [BUILD_FOLDER]
set -euo pipefail

if [[ -z ${ON_OWN_DISPLAY:-} ]]; then
    ON_OWN_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi
build=$(realpath "${1:-$(dirname "$0")/../../build/release}")
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null
pid=
trap '[[ -z $pid ]] || kill $pid; rm -rf "$XDG_DATA_HOME"' EXIT

first_frame_ms() {
    local start=${EPOCHREALTIME/[.,]/}
    LD_PRELOAD=$build/libfirst_frame_exit.so "$build/$1"
    echo $(((${EPOCHREALTIME/[.,]/} - start) / 1000))
}
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }

start() { "$build/$1" & pid=$!; }
stop() { kill $pid && wait $pid && pid=; }
# The press is held, because a busy machine may draw only a few frames a second.
click() { xdotool mousemove "$1" "$2" sleep 0.2 mousedown 1 sleep 0.1 mouseup 1 sleep "$3"; }

mebibytes() { awk -v field="$1:" '$1 == field { print int($2 / 1024) }' /proc/$pid/status; }
# The peak is the highest since the line before.
report_memory() {
    printf '%-26s %+4d MiB, peak %+4d MiB\n' "$1" $(($(mebibytes VmRSS) - bare)) $(($(mebibytes VmHWM) - bare))
    echo 5 >/proc/$pid/clear_refs
    [[ -z ${SHOTS:-} ]] || import -window root "$SHOTS/$1.png"
}
nanoseconds() { cat /proc/$pid/task/*/schedstat | awk '{ sum += $1 } END { printf "%.0f", sum }'; }
report_idle() {
    local before
    before=$(nanoseconds)
    sleep 5
    awk -v name="$1" -v used=$(($(nanoseconds) - before)) 'BEGIN { printf "%-26s %.1f%% of a core\n", name, used / 5e7 }'
}

bare_times=() game_times=()
for _ in {1..11}; do
    bare_times+=("$(first_frame_ms bare_sdl)")
    game_times+=("$(first_frame_ms marlowind)")
done
awk -v bare="$(median "${bare_times[@]}")" -v game="$(median "${game_times[@]}")" \
    'BEGIN { printf "%-26s %d ms, bare %d ms: %.2f times\n", "first frame", game, bare, game / bare }'

start bare_sdl
sleep 2
bare=$(mebibytes VmHWM)
printf '%-26s %4d MiB\n' "bare program" "$bare"
stop

start marlowind
sleep 8
report_memory "main menu"
click 260 338 4 # Play
report_idle "still: case files"
report_memory "case files"
click 640 666 3 # Investigate
report_memory "comic"
for _ in {1..45}; do click 640 30 0.3; done # through the comic and the opening conversation
report_memory "level, after the comic"
sleep 12
report_memory "level, later"
click 1205 640 4 # the notebook
report_idle "still: table"
report_memory "table"
stop
