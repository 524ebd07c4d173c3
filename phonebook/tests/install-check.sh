#!/usr/bin/env bash
# Installs the build into a folder of its own and checks what the desktop
# needs: the program (finding LOCADEX in the same tree), its help book, its menu entry,
# icons and the phone books' type.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
DESTDIR= cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "install-check: $*" >&2; exit 1; }
for f in bin/dialvex share/applications/dialvex.desktop share/mime/packages/dialvex-phonebook.xml \
         share/icons/hicolor/scalable/apps/dialvex.svg share/icons/hicolor/48x48/apps/dialvex.png \
         share/icons/hicolor/256x256/apps/dialvex.png share/dialvex/dialvex.htb; do
  [ -f "$prefix/$f" ] || fail "missing $f"
done
lib=$(ls "$prefix"/lib*/liblocadex.so 2>/dev/null | head -n 1)
[ -n "$lib" ] || fail "missing liblocadex.so"
resolved=$(ldd "$prefix/bin/dialvex" | awk '/liblocadex/ {print $3}')
[ "$(readlink -f "$resolved")" = "$(readlink -f "$lib")" ] || fail "the program finds LOCADEX at '$resolved'"
grep -qx 'Exec=dialvex %f' "$prefix/share/applications/dialvex.desktop" || fail "no file argument in the entry"
grep -q 'MimeType=application/x-dialvex-phonebook;' "$prefix/share/applications/dialvex.desktop" || fail "no type in the entry"
grep -q '<glob pattern="\*.vdb"/>' "$prefix/share/mime/packages/dialvex-phonebook.xml" || fail "no glob for *.vdb"
echo "install-check: all in place under $prefix"
