#!/usr/bin/env bash
# Runs a command under an X server of its own. GUI tests run side by side,
# and keyboard focus belongs to the whole display: on a shared server one
# test's window would take the focus from another's.
set -u
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>/dev/null &
server=$!
for _ in $(seq 200); do
  [ -s "$dir/display" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.02
done
if [ ! -s "$dir/display" ]; then
  echo "own-display: Xvfb did not start" >&2
  rm -rf "$dir"
  exit 1
fi
export DISPLAY=":$(tr -d '\n' < "$dir/display")"
export GDK_BACKEND=x11 NO_AT_BRIDGE=1
"$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -rf "$dir"
exit $status
