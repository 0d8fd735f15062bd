#!/bin/sh
# Runs the game executable the way a player or CI would and checks how it ends.
#   run_game.sh xvfb EXE           a window on a virtual X display for a second: exit code 0
#   run_game.sh no-display EXE     no display at all: refuses, pointing at --headless
#   run_game.sh screenshot EXE PNG headless with a screenshot: exit code 0 and a PNG written
# Each run keeps its saved progress in a folder of its own, removed afterwards.
set -u
mode=$1 exe=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

case $mode in
  xvfb)
    if ! command -v xvfb-run >/dev/null 2>&1; then
      echo "xvfb-run is not installed: skipped"
      exit 77
    fi
    # Parallel runs look for a free display from different numbers; a display taken between the
    # look and the start makes xvfb-run fail before the game runs, so try again on another.
    for try in 1 2 3; do
      out=$(xvfb-run -a -n $(( 100 + ($$ * 7 + try * 131) % 800 )) -s "-screen 0 1024x1280x24 -nolisten tcp" \
            "$exe" --seconds 1 --data-dir "$data" 2>&1)
      code=$?
      printf '%s\n' "$out"
      case $out in
        *"Xvfb failed to start"*|*"server already active"*) continue ;;
      esac
      exit $code
    done
    exit 1
    ;;
  no-display)
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$exe" --seconds 1 --data-dir "$data" 2>&1)
    code=$?
    printf '%s\n' "$out"
    [ $code -ne 0 ] || { echo "expected a failure without a display"; exit 1; }
    case $out in
      *"--headless"*) exit 0 ;;
      *) echo "expected a hint to run with --headless"; exit 1 ;;
    esac
    ;;
  screenshot)
    png=$3
    rm -f "$png"
    "$exe" --headless --frames 10 --data-dir "$data" --screenshot "$png" || exit 1
    # A PNG starts with its 8-byte signature.
    [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || { echo "no PNG at $png"; exit 1; }
    ;;
  *)
    echo "unknown mode $mode"
    exit 2
    ;;
esac
