#!/usr/bin/env bash
# Runs a command (through own-display.sh) with a print service of its own:
# a CUPS daemon in a folder of its own, listening on a socket there, with
# two PDF printers (cups-pdf), DialvexPdfOne the default and DialvexPdfTwo.
# The command finds the daemon through CUPS_SERVER and the folder cups-pdf
# writes its PDF files into through DIALVEX_PRINT_PDF_DIR; lpadmin and lpstat
# reach the same daemon, which serves the user running the command alone.
# When no daemon can be had here the command runs without one and
# DIALVEX_PRINT_SERVICE_MISSING says why, so its tests can say so too. The
# daemon is stopped by its process id when the command ends and its folder
# removed; a run killed outright leaves its folder to the next run.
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
user=$(id -un)

# Every run's folder lies in one parent, named after the process id of the
# run's launcher and holding its daemon's: a run killed outright (a ctest
# timeout) cannot remove its own, so each run first removes those whose
# launcher and daemon are both gone. Runs that go on, of other test runs on
# this machine too, keep theirs.
parent=/tmp/dialvex-print-service
mkdir -p "$parent" 2>/dev/null
if [ -L "$parent" ] || [ ! -d "$parent" ] || [ ! -O "$parent" ]; then
  echo "own-print-service: $parent is no folder of $user's" >&2
  exit 1
fi
# The folders are read by the filters, which run as the lp user.
chmod 755 "$parent"
for old in "$parent"/*; do
  { [ -d "$old" ] && [ ! -L "$old" ]; } || continue
  running=0
  launcher=${old##*/}
  for pid in "${launcher%%.*}" "$(cat "$old/cupsd.pid" 2>/dev/null)"; do
    case $pid in '' | *[!0-9]*) continue ;; esac
    # A process that ended but was never waited for (its launcher killed
    # with it) is gone too.
    state=$(sed -n 's/^.*) \([A-Za-z]\).*$/\1/p' "/proc/$pid/stat" 2>/dev/null)
    case $state in '' | Z | X) ;; *) running=1 ;; esac
  done
  [ "$running" = 0 ] && rm -rf "$old"
done
dir=$(mktemp -d "$parent/$$.XXXXXX") || exit 1
chmod 755 "$dir"
mkdir -p "$dir/root" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log"

# cups-pdf takes its settings from /etc/cups/cups-pdf.conf alone (or from
# /etc/cups/cups-pdf-NAME.conf for the device cups-pdf:/NAME), never from the
# daemon's folder. So the daemon runs where that file is the run's own copy,
# bound over the machine's in a mount name space of the daemon's alone, and
# cups-pdf writes the PDF files and its log into this folder. Where no such
# name space can be had, the machine's settings hold: the files go to the
# job user's Out folder (${HOME}/PDF unless the machine says otherwise) and
# the log to the machine's.
pdfconf=/etc/cups/cups-pdf.conf
own_settings=()
if [ -f "$pdfconf" ]; then
  sed '/^[[:space:]]*\(Out\|Log\)[[:space:]]/d' "$pdfconf" > "$dir/cups-pdf.conf"
  printf 'Out %s\nLog %s\n' "$dir/pdf" "$dir/log" >> "$dir/cups-pdf.conf"
  if unshare --mount --propagation private -- mount --bind "$dir/cups-pdf.conf" "$pdfconf" 2>/dev/null; then
    own_settings=(unshare --mount --propagation private --
      sh -c 'mount --bind "$1" "$2" && shift 2 && exec "$@"' sh "$dir/cups-pdf.conf" "$pdfconf")
  fi
fi
if [ ${#own_settings[@]} -gt 0 ]; then
  export DIALVEX_PRINT_PDF_DIR="$dir/pdf"
else
  home=$(getent passwd "$user" | cut -d: -f6)
  out=$(sed -n 's/^[[:space:]]*Out[[:space:]]\+//p' "$pdfconf" 2>/dev/null | tail -n 1)
  out=${out:-'${HOME}/PDF'}
  out=${out//'${HOME}'/$home}
  out=${out//'${USER}'/$user}
  export DIALVEX_PRINT_PDF_DIR="$out"
fi

# Only the user running the command may print or change the printers. The
# daemon makes its socket open to all, so it lies in a folder of this
# user's alone; changes to the printers ask besides for this user, whom the
# daemon knows by the socket's peer credentials (the toolkit's print dialog
# answers no such question, so printing cannot ask it).
mkdir -m 700 "$dir/socket"
cat > "$dir/cupsd.conf" <<EOF
Listen $dir/socket/cups.sock
LogLevel warn
Browsing Off
WebInterface No
DefaultAuthType Basic
<Location />
  Order allow,deny
  Allow localhost
</Location>
<Location /admin>
  AuthType Default
  Require user $user
  Order allow,deny
  Allow localhost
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
PeerCred on
EOF

"${own_settings[@]}" "$cupsd" -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
daemon=$!
echo "$daemon" > "$dir/cupsd.pid"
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

export CUPS_SERVER="$dir/socket/cups.sock"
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
