# Sourced by the scripts that play the real game on a save folder of their own: the folder, the game's log, and the
# ways to wait for its start and its end. The game is killed, and the folder removed, when the script exits.
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
saves=$XDG_DATA_HOME/Brassweir/Marlowind/save/Standalone
log=$XDG_DATA_HOME/log
game=
trap '[ -z "$game" ] || kill -KILL $game 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT

# Starts the game in the background. Usage: launch GAME
launch() {
    "$1" > "$log" 2>&1 &
    game=$!
}

# Fails unless the start ends within thirty seconds. Usage: await_start WHAT
await_start() {
    for tenth in $(seq 300); do
        ! grep -q "Bootstrap complete" "$log" || return 0
        sleep 0.1
    done
    echo "The start never ended$1."
    cat "$log"
    exit 1
}

# Fails unless the game ends within two seconds of SIGTERM. Usage: terminate WHAT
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
