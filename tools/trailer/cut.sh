#!/bin/bash
# Makes content/video/trailer.ogv and its sound track again, from frames of the game as it is now.
# Usage: tools/trailer/cut.sh [PLAYTEST]    (build/release/playtest unless given; needs the authoring packages)
set -euo pipefail
root=$(realpath "$(dirname "$0")/../..")
playtest=$(realpath "${1:-$root/build/release/playtest}")

takes=(comic club third_room last_room table solved title)
# In frames.
rate=30
dissolve=6
fade=12
title_length=90

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$playtest" "$root/tools/trailer/scenes.playtest"

# The closing title: the logo over the club, out of focus.
mkdir title
rsvg-convert --width 1000 "$root/content/art/ui/logo.svg" |
    convert club/0000.png -gravity center -crop 60% +repage -resize 1280x720! -blur 0x10 -modulate 70 - -composite title.png
for ((i = 0; i < title_length; i++)); do ln title.png "$(printf title/%04d.png $i)"; done

seconds() { awk "BEGIN { print ($1) / $rate }"; }

inputs=()
graph=""
end=0
for i in "${!takes[@]}"; do
    inputs+=(-framerate $rate -i "${takes[i]}/%04d.png")
    graph+="[$i]setsar=1,format=yuv444p"
    if ((i > 0)); then
        ((end -= dissolve))
        graph+="[take];[so_far][take]xfade=duration=$(seconds $dissolve):offset=$(seconds $end)"
    fi
    graph+="[so_far];"
    ((end += $(ls "${takes[i]}" | wc -l)))
done
graph+="[so_far]fade=in:0:$fade,fade=out:$((end - fade)):$fade,format=yuv420p"

exact=(-map_metadata -1 -fflags +bitexact)
ffmpeg -v error "${inputs[@]}" -filter_complex "$graph" -c:v libtheora -q:v 6 -g 300 "${exact[@]}" trailer.ogv
ffmpeg -v error -i "$root/content/audio/music/case1.ogg" -t "$(seconds $end)" \
    -af "afade=in:d=0.1,afade=out:st=$(seconds "$end - 2 * $rate"):d=2" -c:a libvorbis -q:a 2 "${exact[@]}" trailer.ogg

mv trailer.ogv trailer.ogg "$root/content/video/"
du -k "$root"/content/video/trailer.*
