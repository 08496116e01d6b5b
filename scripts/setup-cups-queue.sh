#!/bin/sh
# The CUPS print queue the printing tests print to: "add" starts the CUPS scheduler when it is not
# running and adds a queue that writes each job as a PDF file (cups-pdf backend, into the
# submitting user's ~/PDF); "remove" takes the queue away again. Needs the cups and
# printer-driver-cups-pdf packages of install-deps.sh, and root or sudo.
# Usage: setup-cups-queue.sh add|remove [QUEUE]   (QUEUE defaults to RavelleTestPDF)
set -eu

ACTION="${1:-add}"
QUEUE="${2:-RavelleTestPDF}"
PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi

scheduler_running() {
    lpstat -r 2>/dev/null | grep -q "scheduler is running"
}

case "$ACTION" in
add)
    if ! scheduler_running; then
        $SUDO cupsd
        tries=0
        until scheduler_running; do
            tries=$((tries + 1))
            if [ "$tries" -gt 100 ]; then
                echo "setup-cups-queue: the CUPS scheduler did not start" >&2
                exit 1
            fi
            sleep 0.1
        done
    fi
    # lpadmin warns that printer drivers are deprecated; the queue works all the same.
    $SUDO lpadmin -p "$QUEUE" -v cups-pdf:/ -E -P "$PPD" 2>/dev/null
    lpstat -p "$QUEUE"
    ;;
remove)
    if lpstat -p "$QUEUE" >/dev/null 2>&1; then
        $SUDO lpadmin -x "$QUEUE"
    fi
    ;;
*)
    echo "usage: $0 add|remove [QUEUE]" >&2
    exit 2
    ;;
esac
