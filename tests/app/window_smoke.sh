#!/usr/bin/env bash
# The game in a real window on a virtual X server: a mouse click on "Match" opens the quick
# match setup, a click on PLAY starts the match, and the run ends cleanly when asked to
# stop. What happened is read from the game's own dump at the end of the run.
# Usage: window_smoke.sh GAME_BINARY
set -euo pipefail
game=$1
source "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/virtual_x.sh"

# The X and D-Bus client libraries keep a few allocations to the end, which the leak
# checker of a sanitized build would count against the game.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software \
    "$game" --save-dir "$work/save" --dump "$work/end.json" 2>"$work/err" &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Badminton$' | head -1)

# A point of the 840 x 1500 screen, in the window, through the letterbox.
click() {
    local w h
    eval "$(xdotool getwindowgeometry --shell "$window")"
    w=$WIDTH h=$HEIGHT
    read -r x y < <(awk -v w="$w" -v h="$h" -v x="$1" -v y="$2" 'BEGIN {
        s = w / 840 < h / 1500 ? w / 840 : h / 1500
        printf "%d %d\n", (w - 840 * s) / 2 + x * s, (h - 1500 * s) / 2 + y * s }')
    xdotool mousemove --window "$window" "$x" "$y" mousedown 1
    sleep 0.2
    xdotool mouseup 1
}

# The pauses only let the screens come up; nothing is judged by time.
sleep 2
click 175 520  # "Match"
sleep 2
click 420 1428  # PLAY
sleep 2
kill -TERM "$pid"  # SDL turns it into a quit, as closing the window does
code=0
wait "$pid" || code=$?
pid=

fail() {
    echo "window smoke: $1" >&2
    cat "$work/err" >&2
    exit 1
}
((code == 0)) || fail "the game ended with code $code"
[[ -s $work/end.json ]] || fail "no dump"
screen=$(grep -m1 -o '"screen": *"[^"]*"' "$work/end.json" | sed 's/.*"\([^"]*\)"$/\1/')
[[ $screen == MATCH_CHALLENGE ]] || fail "the run ended on $screen, not in the match"
echo "window smoke: the match started from two clicks and the run ended cleanly"
