#!/bin/bash
# The two programs as processes: what they say and how they end. Takes the build folder.
set -u
build=$1
work=$(mktemp -d)
game_id=
trap '[ -z "$game_id" ] || kill -KILL "$game_id"; rm -rf "$work"' EXIT
cd "$work" || exit 1
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work

fail() {
    echo "$1"
    cat err
    exit 1
}

# refuses TEXT COMMAND...: it ends with a failure, having said one line that holds TEXT.
refuses() {
    timeout 120 "${@:2}" >out 2>err </dev/null && fail "No failure from: ${*:2}"
    [ "$(wc -l <err)" = 1 ] && grep -qF -- "$1" err || fail "Expected one line with \"$1\" from: ${*:2}"
}

echo '{"fill": ' >cut.json
echo '{"fill": "yes"}' >wrong.json
refuses --nonsense "$build/snackcast" --nonsense
refuses --size "$build/snackcast" --size 0x960
refuses absent.json "$build/snackcast" --services absent.json
refuses cut.json "$build/snackcast" --services cut.json
refuses '"fill"' "$build/playtest" --services wrong.json
refuses OpenGL env __EGL_VENDOR_LIBRARY_FILENAMES=absent.json "$build/snackcast"
refuses display env -u DISPLAY SDL_VIDEODRIVER=x11 "$build/snackcast"

# Installed, the game plays without sound, keeps its folder to itself and quits cleanly when it is asked to.
cmake --install "$build" --prefix installed >out 2>err || fail "The game cannot be installed"
installed/bin/snackcast --size 180x320 --data-dir first 2>err &
game_id=$!
until [ -e first/snackcast.log ]; do
    kill -0 "$game_id" || fail "The installed game does not start"
    sleep 0.05
done
(mkdir second && cd second && refuses "already running" "$build/playtest" --data-dir ../first) || exit 1
kill -TERM "$game_id"
wait "$game_id" || { game_id= && fail "SIGTERM did not end the game cleanly"; }
game_id=

rm -r installed/share/snackcast/atlases
refuses "Missing asset" installed/bin/snackcast

# A script stops at its first failure, and standard input goes on.
printf 'wait 0.1\ntap Nothing\n\nwait 0.1 # the end\n' >failing.play
"$build/playtest" failing.play >out 2>err && fail "A failed script passed"
[ "$(wc -l <out)" = 2 ] || fail "The script went on"
"$build/playtest" <failing.play >out 2>err || fail "A failed command failed the run"
[ "$(wc -l <out)" = 3 ] || fail "Standard input stopped"
