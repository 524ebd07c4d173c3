#!/usr/bin/env bash
# Runs a command (through own-display.sh) with a print service of its own:
# a CUPS daemon in a folder of its own, listening on a socket there, with
# two PDF printers (cups-pdf), DialvexPdfOne the default and DialvexPdfTwo.
# The command finds the daemon through CUPS_SERVER and the folder cups-pdf
# writes its PDF files into through DIALVEX_PRINT_PDF_DIR; lpadmin and lpstat
# reach the same daemon. When no daemon can be had here the command runs
# without one and DIALVEX_PRINT_SERVICE_MISSING says why, so its tests can
# say so too. The daemon is stopped by its process id when the command ends.
set -u
here=$(cd "$(dirname "$0")" && pwd)

# Listing the tests needs no print service.
for arg in "$@"; do
  if [ "$arg" = "--gtest_list_tests" ]; then exec "$here/own-display.sh" "$@"; fi
done

missing() {
  export DIALVEX_PRINT_SERVICE_MISSING="$1"
  shift
  exec "$here/own-display.sh" "$@"
}

cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -x "$cupsd" ] || missing "cupsd is not installed (Debian package cups)" "$@"
[ -x /usr/lib/cups/backend/cups-pdf ] && [ -f "$ppd" ] ||
  missing "cups-pdf is not installed (Debian package printer-driver-cups-pdf)" "$@"
command -v lpadmin >/dev/null || missing "lpadmin is not installed (Debian package cups-client)" "$@"
# cups-pdf writes a job's file as the job's user, which it can only become
# when the daemon runs it as root.
[ "$(id -u)" = 0 ] || missing "the PDF printer (cups-pdf) only runs under a daemon started by root" "$@"

# Where cups-pdf puts a job of this user: its Out setting, ${HOME}/PDF
# unless the machine's configuration says otherwise.
user=$(id -un)
home=$(getent passwd "$user" | cut -d: -f6)
out=$(sed -n 's/^[[:space:]]*Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf 2>/dev/null | tail -n 1)
out=${out:-'${HOME}/PDF'}
out=${out//'${HOME}'/$home}
out=${out//'${USER}'/$user}
export DIALVEX_PRINT_PDF_DIR="$out"

# The folder is read by the filters, which run as the lp user.
dir=$(mktemp -d /tmp/dialvex-cups.XXXXXX)
chmod 755 "$dir"
mkdir -p "$dir/root" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log"
cat > "$dir/cupsd.conf" <<EOF
Listen $dir/cups.sock
LogLevel warn
Browsing Off
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
EOF
cat > "$dir/cups-files.conf" <<EOF
ServerRoot $dir/root
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
EOF

"$cupsd" -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
daemon=$!
stop() {
  kill "$daemon" 2>/dev/null
  for _ in $(seq 100); do
    kill -0 "$daemon" 2>/dev/null || break
    sleep 0.05
  done
  kill -KILL "$daemon" 2>/dev/null
  wait "$daemon" 2>/dev/null
  rm -rf "$dir"
}
trap stop EXIT
trap 'exit 143' TERM INT

# In a sanitized build, what GTK's print dialogs leave behind with these
# printers is no finding of the test's.
cat "$here/sanitizer-leaks.supp" "$here/sanitizer-leaks-print-service.supp" > "$dir/leaks.supp"
export LSAN_OPTIONS="suppressions=$dir/leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

export CUPS_SERVER="$dir/cups.sock"
ready=0
for _ in $(seq 200); do
  kill -0 "$daemon" 2>/dev/null || break
  if [ -S "$CUPS_SERVER" ] && lpstat -r >/dev/null 2>&1; then ready=1; break; fi
  sleep 0.05
done
if [ "$ready" != 1 ]; then
  echo "own-print-service: cupsd did not start:" >&2
  cat "$dir/log/cupsd.out" "$dir/log/error_log" >&2 2>/dev/null
  exit 1
fi
# Set up as the cups-pdf package sets up its own PDF printer: with the
# print system's default renderer, Ghostscript, a page that the toolkit
# sends as PDF would reach the printer as one picture of 300 dots per inch.
for printer in DialvexPdfOne DialvexPdfTwo; do
  if ! lpadmin -p "$printer" -v cups-pdf:/ -E -P "$ppd" -o pdftops-renderer-default=pdftocairo \
      -o printer-is-shared=no 2>"$dir/log/lpadmin.out"; then
    echo "own-print-service: lpadmin could not add $printer:" >&2
    cat "$dir/log/lpadmin.out" >&2
    exit 1
  fi
done
lpadmin -d DialvexPdfOne || exit 1

"$here/own-display.sh" "$@"
status=$?
exit $status
