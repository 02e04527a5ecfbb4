#!/usr/bin/env bash
# installed.sh BUILD_FOLDER BINDIR DATA_FOLDER DATAROOTDIR MANDIR SYSTEM_FONTS: installs the game as
# a packager would, in the layout of the build's configuration given relative to the prefix and
# with links to the system's fonts if SYSTEM_FONTS is 1, checks what it gives the desktop, moves it
# and plays it from there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# In two pieces, the program and its data, as a distribution packs it; together they are the
# whole install.
cmake --install "$build" --prefix "$scratch/whole" >/dev/null
for component in program data; do
  cmake --install "$build" --prefix "$scratch/first" --component $component >/dev/null
done
diff -r --no-dereference "$scratch/whole" "$scratch/first"
cmake --install "$build" --prefix "$scratch/rest" --component Unspecified >/dev/null
[[ ! -e $scratch/rest ]] || { echo "Installed in no component:" && find "$scratch/rest" && exit 1; }
prefix=$scratch/moved
mv "$scratch/first" "$prefix"
rm -rf "$scratch/whole"
cd "$scratch"

# Each checker has passed only if it has nothing to say, not even a hint.
quiet() {
  local said
  said=$("$@" 2>&1) || { echo "$said" && exit 1; }
  [[ -z $said || $said == "✔ Validation was successful." ]] || { echo "$*: $said" && exit 1; }
}
shared=$prefix/$4
quiet desktop-file-validate "$shared"/applications/*.desktop
quiet appstreamcli validate --no-net --pedantic "$shared"/metainfo/*.xml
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
quiet man_warnings "$prefix/$5"/man6/jumblix.6

# Every language of the game but the untranslated one tells the desktop what the game is.
game=$prefix/$2/jumblix
data=$prefix/$3
languages=$(($(ls "$data"/texts/x_lang_*.xml | wc -l) - 1))
for translated in '^GenericName\[' '^Comment\[' '^Name\['; do
  [[ $(grep -c "$translated" "$shared"/applications/*.desktop) == "$languages" ]] ||
    { echo "Not $languages lines of $translated" && exit 1; }
done
[[ $(grep -c '<summary xml:lang=' "$shared"/metainfo/*.xml) == "$languages" ]] ||
  { echo "Not $languages translated summaries" && exit 1; }
[[ $("$game" --version) == "jumblix "[0-9]* ]]

# Without its resources, or with an incomplete set, it says so in one line before it looks for a
# display.
says() {
  said=$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" 2>&1) && { echo "It ran: $*" && exit 1; }
  [[ $? == 1 && $said == "jumblix: $1"* && $said != *$'\n'* ]] || { echo "It said: $said" && exit 1; }
}
mv "$data/complete.stamp" "$scratch"
says "the resources in $data are incomplete"
mv "$data" "$scratch/data"
says "cannot find its resources in $data"
[[ $said == "jumblix: cannot find its resources in $data" ]] || { echo "It said: $said" && exit 1; }
mv "$scratch/data" "$data"
mv "$scratch/complete.stamp" "$data"
# An install over this one that stops half-way, here at a file that stands where a folder goes.
mv "$data/kitchen" "$scratch/kitchen"
touch "$data/kitchen"
cmake --install "$build" --prefix "$prefix" >/dev/null 2>&1 &&
  { echo "The install went on" && exit 1; }
says "the resources in $data are incomplete"
rm "$data/kitchen"
mv "$scratch/kitchen" "$data"
cmake --install "$build" --prefix "$prefix" >/dev/null

# The fonts are copies, or links to the system's files, whose licences the system holds. Both ways
# the install has every one; the game draws every language from links (platform.LanguageFaces).
fonts=$(find "$data/fonts" -maxdepth 2 -name '*.tt[fc]' | wc -l)
files=$(find -L "$data/fonts" -maxdepth 2 -name '*.tt[fc]' -type f | wc -l)
[[ $fonts -gt 0 && $files == "$fonts" ]] || { echo "Fonts lead nowhere" && exit 1; }
links=$(find "$data/fonts" -maxdepth 2 -type l | wc -l)
[[ $6 == 1 ]] && expected=$fonts || expected=0
[[ $links == "$expected" ]] || { echo "$links of $fonts fonts are links" && exit 1; }
[[ $6 == 1 && ! -e $data/fonts/licences ]] ||
  [[ $6 != 1 && $(ls "$data/fonts/licences" | wc -l) -gt 0 ]] ||
  { echo "Not the fonts' licences that belong with them" && exit 1; }
[[ -s $data/licences/musescore-general-soundfont-small.txt ]]

workers=$(find "$prefix" -name jumblix-worker -type f -perm -u+x)
[[ $(wc -l <<<"$workers") == 1 && $workers == "$prefix"/* ]] || { echo "Workers: $workers" && exit 1; }
"$here/real_window.sh" "$game" "$workers"
