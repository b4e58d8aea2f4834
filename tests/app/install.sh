#!/bin/bash
# What `cmake --install` gives a desktop: an entry that starts the installed game, its icon at every size, a
# description for software centres, and the fonts' licence. All of it goes again by the install's list. Takes the build
# folder.
set -u
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
id=games.snackcast.Snackcast

fail() {
    echo "$1"
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "The game cannot be installed"
share=$prefix/share

entry=$share/applications/$id.desktop
desktop-file-validate "$entry" || fail "The desktop entry is not valid"
grep -qx "Exec=\"$prefix/bin/snackcast\"" "$entry" || fail "The desktop entry does not start the installed game"
icon=$(sed -n 's/^Icon=//p' "$entry")
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" || fail "The metainfo is not valid"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml" ||
    fail "The metainfo does not name the desktop entry"

# A PNG's width and height are the two big-endian words from its 17th byte.
for size in 16 24 32 48 64 128 256 512; do
    png=$share/icons/hicolor/${size}x$size/apps/$icon.png
    [ "$(od -An -tu1 -j16 -N8 "$png" 2>/dev/null | tr -s ' ')" = " 0 0 $((size / 256)) $((size % 256)) 0 0 $((size / 256)) $((size % 256))" ] ||
        fail "There is no icon of $size x $size"
done
grep -q "<style>" "$share/icons/hicolor/scalable/apps/$icon.svg" || fail "The scalable icon lacks the house style"

licence=$share/snackcast/fonts/LICENSE
grep -q "^Copyright .*M+ FONTS" "$licence" && grep -q "^PERMISSION & CONDITIONS$" "$licence" ||
    fail "The fonts' licence is not beside them"

xargs rm <"$build/install_manifest.txt" || fail "The install's list does not name what it installed"
[ -z "$(find "$prefix" -type f)" ] || fail "The install's list leaves out $(find "$prefix" -type f)"
