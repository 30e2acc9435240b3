#!/usr/bin/env bash
# The window's figures under a virtual X server with the software renderer: the start-up
# to the first drawn frame, then the CPU and memory of a quick match played by the scripted
# user at 60 frames a second.
# Usage: bench/window_figures.sh [GAME_BINARY] [MATCH_SECONDS]
# (default: build/relb/badminton, a Release build, and 60 seconds of match)
set -euo pipefail
root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)
game=${1:-$root/build/relb/badminton}
seconds=${2:-60}
source "$root/tests/app/virtual_x.sh"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software

# Start-up: from exec to the first shown frame, as the game tells it, and apart the whole
# run of one drawn frame from exec to exit (which counts closing too); medians of 11.
for _ in $(seq 11); do
    start=$(date +%s%N)
    BADMINTON_LAUNCHED_AT_NS=$start "$game" --frames 1 --save-dir "$work/save" 2>"$work/first"
    echo "$(sed -n 's/^first frame shown: \([0-9]*\) ms.*/\1/p' "$work/first") \
        $((($(date +%s%N) - start) / 1000000))"
done >"$work/starts"
median() { sort -n | sed -n 6p; }
printf 'start-up to the first drawn frame: %s ms\n' "$(awk '{print $1}' "$work/starts" | median)"
printf 'one-frame run, exec to exit: %s ms\n' "$(awk '{print $2}' "$work/starts" | median)"

# "Match", then PLAY, then the scripted user plays on.
cat >"$work/match.txt" <<'SCRIPT'
2 down 0 175 520
3 up 0
60 down 0 420 1428
61 up 0
SCRIPT
frames=$(((seconds + 6) * 60))
"$game" --autopilot --script "$work/match.txt" --frames "$frames" --save-dir "$work/save" \
    --dump "$work/end.json" 2>"$work/err" &
pid=$!
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
sleep 3  # the match has started
t0=$(ticks) s0=$(date +%s%N)
sleep "$seconds"
t1=$(ticks) s1=$(date +%s%N)
rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
wait "$pid" || true; cat "$work/err" >&2
pid=
awk -v t="$((t1 - t0))" -v hz="$(getconf CLK_TCK)" -v ns="$((s1 - s0))" \
    'BEGIN { printf "CPU during the match: %.2f of a core\n", t / hz / (ns / 1e9) }'
echo "resident memory after ${seconds} s of match: $((rss / 1024)) MB (peak $((peak / 1024)) MB)"
grep -q '"screen": *"MATCH_CHALLENGE"' "$work/end.json" ||
    echo "warning: the run did not end in the match" >&2
