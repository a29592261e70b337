#!/bin/sh
# The real game is killed at each call of its file work in turn (opening the record and its copies aside, locking,
# syncing, renaming, linking, removing), at its start as it mends a damaged record and at its quit as it writes them
# all, with folders at the usual temporary names. Then one clean start: the damaged text is kept aside once, no
# temporary file is left, and every save file has the mode that a plain create gives. Usage: kills_at_file_steps.sh GAME
set -eu
. "$(dirname "$0")/real_game.sh"
# The driver's shader cache would write files of its own.
export MESA_SHADER_CACHE_DISABLE=true
damaged='{"MaxCase": 1, "MaxLevel": "x"}'
kills=0
strace -f -qq -o /dev/null true 2>/dev/null || { echo "Skipped: strace cannot trace here."; exit 77; }

# Puts the damaged record in place by a new file, as another program would replace it.
damage() {
    printf '%s' "$damaged" > "$saves/damaged"
    mv "$saves/damaged" "$saves/user.json"
}

# Plays the game until the start has ended, and quits it; answers whether strace killed it on the way.
# Usage: killed GAME CALLS N [STRACE_OPTION...]
killed() {
    binary=$1 calls=$2 when=$3
    shift 3
    strace -f -qq -o /dev/null "$@" -e trace="$calls" -e inject="$calls":signal=KILL:when="$when" \
        "$binary" > "$log" 2>&1 &
    game=$!
    while kill -0 $game 2>/dev/null && ! grep -q "Bootstrap complete" "$log"; do sleep 0.05; done
    # To the game itself, as long as it runs: strace would pass the signal on and stop tracing, and the game may
    # miss one that comes as its start ends.
    for second in $(seq 20); do
        for player in $(cat /proc/$game/task/$game/children 2>/dev/null); do kill -TERM $player 2>/dev/null || true; done
        for tenth in $(seq 10); do kill -0 $game 2>/dev/null && sleep 0.1; done
    done
    # Where the game cannot be found, strace passes the signal on.
    kill -TERM $game 2>/dev/null || true
    status=0
    { wait $game || status=$?; } 2>/dev/null
    game=
    [ $status -eq 137 ] || return 1
    kills=$((kills + 1))
}

# Kills the game at the first of CALLS, then at the second, and so on, until it gets through. Usage: kill_at GAME
# DAMAGE CALLS [STRACE_OPTION...]
kill_at() {
    binary=$1 mend=$2 calls=$3
    shift 3
    when=1
    while true; do
        [ "$mend" = no ] || damage
        killed "$binary" "$calls" $when "$@" || break
        when=$((when + 1))
        [ $when -le 30 ] || { echo "Still killed at the call $when of $calls."; exit 1; }
    done
    grep -q "Bootstrap complete" "$log" || { echo "Never got through with $calls."; cat "$log"; exit 1; }
}

fail() {
    echo "After $kills kills, $1:"
    ls -la "$saves"
    exit 1
}

# Usage: check WHEN
check() {
    [ -z "$(ls "$saves" | grep '\.tmp\.')" ] || fail "temporary files are left $1"
    [ -z "$(find "$saves" -maxdepth 1 -name '*.corrupt*' -type f -exec md5sum {} + | cut -d' ' -f1 | sort | uniq -d)" ] ||
        fail "copies aside of the same bytes are kept more than once $1"
    [ -z "$(find "$saves" -maxdepth 1 -type f ! -perm "$mode")" ] || fail "not every save file has the mode $mode $1"
}

mode=$(printf '%o' $((0666 & ~$(umask))))
mkdir -p "$saves"
for name in settings user flags; do mkdir -p "$saves/$name.json.tmp"; done
# At the start as it mends the record: each set of calls begins where nothing is kept aside yet, so that the
# first kill after the second name is made lands before the record is replaced, and the later kills after it.
for calls in link,linkat flock fsync,fdatasync rename,renameat,renameat2 unlink,unlinkat; do
    rm -f "$saves"/user.json.corrupt*
    kill_at "$1" yes $calls
    check "after the kills at $calls"
done
kill_at "$1" yes openat -P "$saves/user.json" -P "$saves/user.json.corrupt"
# At the quit, with nothing to mend, the first write too.
for calls in flock fsync rename; do
    killed "$1" $calls 1 || fail "the quit was not killed at the first $calls"
done

damage
launch "$1"
await_start ""
terminate "after the kills"
check "after a clean start"
[ "$(cat "$saves/user.json.corrupt")" = "$damaged" ] || fail "the damaged text is not kept aside"
grep -q '"MaxCase":1' "$saves/user.json" || fail "the record is not mended"
echo "$kills kills"
