#!/bin/sh
# The real game, told to terminate, leaves its three records. Usage: terminate.sh GAME
set -eu
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
saves=$XDG_DATA_HOME/Brassweir/Marlowind/save/Standalone
trap 'rm -rf "$XDG_DATA_HOME"' EXIT

# A record that needs repair is rewritten by the main scene, which shows that start-up is over.
mkdir -p "$saves"
echo '{"MaxLevel": 99}' > "$saves/user.json"
"$1" &
game=$!
while grep -q 99 "$saves/user.json"; do
    kill -0 $game
    sleep 0.1
done
rm "$saves"/*

kill -TERM $game
wait $game
ls "$saves/settings.json" "$saves/user.json" "$saves/flags.json"
