#!/usr/bin/env bash
# Installs the build into a temporary prefix, stripped as the README installs
# it, and checks what a desktop needs from it: the program, its menu entry, its
# icons and its AppStream file, each where the freedesktop standards look for
# it and naming the others rightly; then starts the program by its menu
# entry's command.
# Usage: check_install.sh BUILD_DIR BINDIR DATADIR DESKTOP_ID APP_ID VERSION
set -euo pipefail
build=$1 bindir=$2 datadir=$3 desktop_id=$4 app_id=$5 version=$6

prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --strip --prefix "$prefix" >/dev/null

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
expect_file() {
  [ -f "$prefix/$1" ] || fail "$1 is not installed"
}

desktop="$datadir/applications/$desktop_id.desktop"
metainfo="$datadir/metainfo/$app_id.metainfo.xml"
svg="$datadir/icons/hicolor/scalable/apps/$desktop_id.svg"
png="$datadir/icons/hicolor/256x256/apps/$desktop_id.png"
for file in "$desktop" "$metainfo" "$svg" "$png" "$datadir/doc/zorvandel/copyright"; do
  expect_file "$file"
done
[ -x "$prefix/$bindir/zorvandel" ] || fail "$bindir/zorvandel is not an installed program"
[ "$failures" -eq 0 ] || exit 1

# The theme's 256x256 folder must hold a 256 x 256 PNG: the IHDR chunk gives
# width and height as big-endian numbers at bytes 16 to 23.
signature="$(od -An -tx1 -N8 "$prefix/$png" | tr -d ' \n')"
size="$(od -An -tu1 -j16 -N8 "$prefix/$png" | tr -s ' ' | sed 's/^ //')"
[ "$signature" = 89504e470d0a1a0a ] || fail "$png is not a PNG"
[ "$size" = "0 0 1 0 0 0 1 0" ] || fail "$png is not 256 x 256 (IHDR size bytes: $size)"
grep -q '<svg' "$prefix/$svg" || fail "$svg is not an SVG picture"

entry_value() { sed -n "s/^$1=//p" "$prefix/$desktop" | head -n 1; }
exec_command="$(entry_value Exec)"
icon="$(entry_value Icon)"
[ "${exec_command%% *}" = zorvandel ] || fail "Exec= starts '${exec_command%% *}', not the installed program"
[ "$icon" = "$desktop_id" ] || fail "Icon=$icon names no installed icon"

grep -q "<launchable type=\"desktop-id\">$desktop_id.desktop</launchable>" "$prefix/$metainfo" ||
  fail "the metainfo does not launch $desktop_id.desktop"
grep -q "<id>$app_id</id>" "$prefix/$metainfo" || fail "the metainfo's id is not $app_id"
grep -q "<release version=\"$version\"" "$prefix/$metainfo" ||
  fail "the metainfo names no release $version, the version of the project"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/$desktop" || fail "desktop-file-validate rejects $desktop"
else
  echo "SKIP: desktop-file-validate is missing (Debian package desktop-file-utils)"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --no-color "$prefix/$metainfo" >"$prefix/appstream.log" 2>&1 ||
    { cat "$prefix/appstream.log"; fail "appstreamcli rejects $metainfo"; }
else
  echo "SKIP: appstreamcli is missing (Debian package appstream)"
fi

# The menu entry's command, found through PATH as a desktop finds it, starts
# the installed program, which then waits for the player: still running after
# three seconds.
wine_prefix="$(mktemp -d)"
status=0
env PATH="$prefix/$bindir:$PATH" QT_QPA_PLATFORM=offscreen WINEPREFIX="$wine_prefix" \
  timeout 3 $exec_command >"$prefix/run.log" 2>&1 || status=$?
rm -rf "$wine_prefix"
if [ "$status" -ne 124 ]; then
  cat "$prefix/run.log"
  fail "'$exec_command' ended with status $status within three seconds"
fi

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "installed and valid: $desktop_id.desktop, $app_id.metainfo.xml, icons, program"
