#!/bin/sh
# The real game, with a pipe at the temporary name of each record, writes its records past the pipes: it ends its
# start, mending a damaged record there and then, and told to terminate, it ends within two seconds with every
# record written. Usage: write_past_a_pipe.sh GAME
set -eu
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
saves=$XDG_DATA_HOME/Brassweir/Marlowind/save/Standalone
log=$XDG_DATA_HOME/log
game=
trap '[ -z "$game" ] || kill -KILL $game 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT

# Usage: play GAME USER_RECORD
play() {
    rm -rf "$saves"
    mkdir -p "$saves"
    echo "$2" > "$saves/user.json"
    for name in settings user flags; do mkfifo "$saves/$name.json.tmp"; done
    "$1" > "$log" 2>&1 &
    game=$!
    for tenth in $(seq 300); do
        ! grep -q "Bootstrap complete" "$log" || break
        sleep 0.1
    done
    grep -q "Bootstrap complete" "$log" || { echo "The start never ended with $2."; cat "$log"; exit 1; }

    kill -TERM $game
    for tenth in $(seq 20); do
        if ! kill -0 $game 2>/dev/null; then
            wait $game || true
            game=
            break
        fi
        sleep 0.1
    done
    [ -z "$game" ] || { echo "The game still runs two seconds after SIGTERM, with $2."; cat "$log"; exit 1; }
    for name in settings user flags; do
        [ -f "$saves/$name.json" ] && [ ! -e "$saves/$name.json.tmp" ] ||
            { echo "$name.json was not written past its pipe, with $2."; ls -l "$saves"; exit 1; }
    done
    grep -q '"MaxCase":1' "$saves/user.json"
}

play "$1" '{"MaxCase": 1}'
play "$1" '{"MaxCase": 1, "MaxLevel": "x"}'
