#!/usr/bin/env bash
# installed.sh BUILD_FOLDER: installs the game, checks its desktop data and plays it from there.
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$1" --prefix "$prefix" >/dev/null
desktop-file-validate "$prefix"/share/applications/*.desktop
appstreamcli validate --no-net "$prefix"/share/metainfo/*.xml
"$(dirname "$0")/real_window.sh" "$prefix/bin/jumblix"
