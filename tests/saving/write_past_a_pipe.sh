#!/bin/sh
# The real game, with a pipe at the temporary name of each record, writes its records past the pipes: it ends its
# start, mending a damaged record there and then, and told to terminate, it ends within two seconds with every
# record written. Usage: write_past_a_pipe.sh GAME
set -eu
. "$(dirname "$0")/real_game.sh"

# Usage: play GAME USER_RECORD
play() {
    rm -rf "$saves"
    mkdir -p "$saves"
    echo "$2" > "$saves/user.json"
    for name in settings user flags; do mkfifo "$saves/$name.json.tmp"; done
    launch "$1"
    await_start " with $2"
    terminate "with $2"
    for name in settings user flags; do
        [ -f "$saves/$name.json" ] && [ ! -e "$saves/$name.json.tmp" ] ||
            { echo "$name.json was not written past its pipe, with $2."; ls -l "$saves"; exit 1; }
    done
    grep -q '"MaxCase":1' "$saves/user.json"
}

play "$1" '{"MaxCase": 1}'
play "$1" '{"MaxCase": 1, "MaxLevel": "x"}'
