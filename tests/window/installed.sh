#!/usr/bin/env bash
# installed.sh BUILD_FOLDER: installs the game as a packager would, checks what it gives the
# desktop, moves it and plays it from there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$1" --prefix "$scratch/first" >/dev/null
prefix=$scratch/moved
mv "$scratch/first" "$prefix"
cd "$scratch"

# Each checker has passed only if it has nothing to say, not even a hint.
quiet() {
  local said
  said=$("$@" 2>&1) || { echo "$said" && exit 1; }
  [[ -z $said || $said == "✔ Validation was successful." ]] || { echo "$*: $said" && exit 1; }
}
quiet desktop-file-validate "$prefix"/share/applications/*.desktop
quiet appstreamcli validate --no-net --pedantic "$prefix"/share/metainfo/*.xml
quiet appstreamcli validate-tree --no-net --pedantic "$prefix"
# Each size of icon that desktops look for, and a scalable one that the simplest renderers draw as
# we do: it scales by its viewBox and holds no clip, mask, filter or style for them to pass over.
icons=$prefix/share/icons/hicolor
for size in 16 22 24 32 48 64 128 256; do
  ls "$icons/${size}x$size"/apps/*.png >/dev/null
done
scalable=$(cat "$icons"/scalable/apps/*.svg)
[[ $scalable == *viewBox=* && ! $scalable =~ clipPath|\<mask|\<filter|\<style|class= ]] ||
  { echo "The scalable icon is not plain SVG" && exit 1; }
man_warnings() { LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$1" 2>&1 >/dev/null; }
quiet man_warnings "$prefix"/share/man/man6/jumblix.6

# Every language of the game but the untranslated one tells the desktop what the game is.
game=$prefix/bin/jumblix
data=$prefix/share/jumblix
languages=$(($(ls "$data"/texts/x_lang_*.xml | wc -l) - 1))
for translated in '^GenericName\[' '^Comment\[' '^Name\['; do
  [[ $(grep -c "$translated" "$prefix"/share/applications/*.desktop) == "$languages" ]] ||
    { echo "Not $languages lines of $translated" && exit 1; }
done
[[ $(grep -c '<summary xml:lang=' "$prefix"/share/metainfo/*.xml) == "$languages" ]] ||
  { echo "Not $languages translated summaries" && exit 1; }
[[ $("$game" --version) == "jumblix "[0-9]* ]]

# Without its resources, or with an incomplete set, it says so in one line before it looks for a
# display.
says() {
  local said
  said=$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" 2>&1) && { echo "It ran: $*" && exit 1; }
  [[ $? == 1 && $said == "jumblix: $1"* && $said != *$'\n'* ]] || { echo "It said: $said" && exit 1; }
}
mv "$data/complete.stamp" "$scratch"
says "the resources in $data are incomplete"
mv "$data" "$scratch/data"
says "cannot find its resources in $data"
mv "$scratch/data" "$data"
mv "$scratch/complete.stamp" "$data"
# An install over this one that stops half-way, here at a file that stands where a folder goes.
mv "$data/kitchen" "$scratch/kitchen"
touch "$data/kitchen"
cmake --install "$1" --prefix "$prefix" >/dev/null 2>&1 && { echo "The install went on" && exit 1; }
says "the resources in $data are incomplete"
rm "$data/kitchen"
mv "$scratch/kitchen" "$data"
cmake --install "$1" --prefix "$prefix" >/dev/null

"$here/real_window.sh" "$game"
