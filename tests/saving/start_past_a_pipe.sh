#!/bin/sh
# The real game, with a pipe in the place of a record, sets the pipe aside and ends its start; told to terminate at
# any moment of the start, it ends within two seconds. Usage: start_past_a_pipe.sh GAME
set -eu
. "$(dirname "$0")/real_game.sh"

start() {
    rm -rf "$saves"
    mkdir -p "$saves"
    mkfifo "$saves/user.json"
    launch "$1"
}

for moment in 0.2 0.4 0.7 1; do
    start "$1"
    sleep $moment
    terminate "sent $moment s after its start"
done

start "$1"
await_start ""
terminate "sent once the start had ended"
grep -q "user.json, which is not a regular file" "$log"
[ -p "$saves/user.json.corrupt" ] && [ -f "$saves/user.json" ]
