#!/bin/sh
# The real game, with a pipe in the place of a record, sets the pipe aside and ends its start; told to terminate at
# any moment of the start, it ends within two seconds. Usage: start_past_a_pipe.sh GAME
set -eu
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
saves=$XDG_DATA_HOME/Brassweir/Marlowind/save/Standalone
log=$XDG_DATA_HOME/log
game=
trap '[ -z "$game" ] || kill -KILL $game 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT

start() {
    rm -rf "$saves"
    mkdir -p "$saves"
    mkfifo "$saves/user.json"
    "$1" > "$log" 2>&1 &
    game=$!
}

# Fails unless the game ends within two seconds of SIGTERM. Usage: terminate WHEN
terminate() {
    kill -TERM $game
    for tenth in $(seq 20); do
        if ! kill -0 $game 2>/dev/null; then
            wait $game || true
            game=
            return
        fi
        sleep 0.1
    done
    echo "The game still runs two seconds after SIGTERM $1."
    cat "$log"
    exit 1
}

for moment in 0.2 0.4 0.7 1; do
    start "$1"
    sleep $moment
    terminate "sent $moment s after its start"
done

start "$1"
for tenth in $(seq 300); do
    ! grep -q "Bootstrap complete" "$log" || break
    sleep 0.1
done
grep -q "Bootstrap complete" "$log" || { echo "The start never ended."; cat "$log"; exit 1; }
terminate "sent once the start had ended"
grep -q "user.json, which is not a regular file" "$log"
[ -p "$saves/user.json.corrupt" ] && [ -f "$saves/user.json" ]
