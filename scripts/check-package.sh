#!/bin/sh
# Installs the Debian package, tries it as a new user with a fresh home, and removes it again:
# ravelle-cli from PATH, ravelle started offscreen and ended by SIGTERM (its Exit) with its
# settings made in the user's config folder and no warning about XDG_RUNTIME_DIR, the desktop
# entry and the AppStream metainfo through their validators, the manual pages found by man, and
# nothing written under /usr. Needs root (CI runs as root on a clean machine).
# Usage: check-package.sh PACKAGE.deb
set -eu

if [ "$(id -u)" -ne 0 ]; then
    echo "check-package: run as root (it installs the package and adds a user)" >&2
    exit 1
fi
deb="$(realpath "$1")"
user=ravelle-check
work="$(mktemp -d /tmp/ravelle-check.XXXXXX)"
home="$work/home"
uid=""

cleanup() {
    status=$?
    [ -n "$uid" ] && rm -rf "/tmp/ravelle-runtime-$uid"
    userdel "$user" 2>/dev/null || true
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq ravelle >/dev/null 2>&1 || true
    rm -rf "$work"
    if dpkg-query -W -f='${Status}' ravelle 2>/dev/null | grep -q "install ok installed"; then
        echo "check-package: the package could not be removed" >&2
        status=1
    fi
    exit "$status"
}
trap cleanup EXIT

fail() {
    echo "check-package: $*" >&2
    exit 1
}

# The package file must be readable by apt's unprivileged download user.
cp "$deb" "$work/"
chmod 755 "$work"
chmod 644 "$work/$(basename "$deb")"
# Minimal Debian images exclude manual pages from installs; this package's are part of the check.
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    -o DPkg::Options::=--path-include=/usr/share/man/man1/ravelle* \
    "$work/$(basename "$deb")" >/dev/null

userdel "$user" 2>/dev/null || true
useradd --home-dir "$home" --create-home --shell /bin/sh "$user"
uid="$(id -u "$user")"
marker="$work/installed"
touch "$marker"

# As the user, in a fresh session: no display, no XDG_RUNTIME_DIR, only the system's PATH.
as_user() {
    runuser -u "$user" -- env -i HOME="$home" USER="$user" LOGNAME="$user" LANG=C.UTF-8 \
        PATH=/usr/local/bin:/usr/bin:/bin sh -c "cd && $1"
}

echo "check-package: ravelle-cli from PATH"
json="$(as_user 'ravelle-cli apr --amount-financed 1000 --payments 12 --payment 90 --json')"
echo "$json" | grep -q '"apr_3": "14.452%"' || fail "unexpected apr result: $json"

echo "check-package: ravelle offscreen, ended by SIGTERM"
# shellcheck disable=SC2016
as_user '
    QT_QPA_PLATFORM=offscreen ravelle 2>ravelle.err &
    pid=$!
    tries=0
    until [ -e "/tmp/ravelle-runtime-$(id -u)/ravelle.lock" ]; do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "ravelle ended before its menu was ready" >&2
            exit 1
        fi
        tries=$((tries + 1))
        if [ "$tries" -gt 600 ]; then
            kill -KILL "$pid"
            echo "ravelle did not start within a minute" >&2
            exit 1
        fi
        sleep 0.1
    done
    kill -TERM "$pid"
    status=0
    wait "$pid" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "ravelle ended with status $status" >&2
        cat ravelle.err >&2
        exit 1
    fi
' || fail "ravelle did not start and end cleanly"
if grep -q XDG_RUNTIME_DIR "$home/ravelle.err"; then
    fail "a warning about XDG_RUNTIME_DIR reached the user: $(cat "$home/ravelle.err")"
fi
[ -f "$home/.config/ravelle/quenres.res" ] || fail "no ~/.config/ravelle/quenres.res"
[ "$(grep -c '' "$home/.config/ravelle/quenres.res")" -eq 30 ] ||
    fail "~/.config/ravelle/quenres.res does not hold 30 lines"
[ -f "$home/.config/ravelle/QuenChk.res" ] || fail "no ~/.config/ravelle/QuenChk.res"

echo "check-package: desktop entry, metainfo, manual pages"
as_user 'desktop-file-validate /usr/share/applications/com.example.Ravelle.desktop'
as_user 'appstreamcli validate --no-net /usr/share/metainfo/com.example.Ravelle.metainfo.xml' \
    >/dev/null
as_user 'man -w ravelle-cli && man -w ravelle' >/dev/null

written="$(find /usr -newer "$marker" -print)"
[ -z "$written" ] || fail "written under /usr while the user ran the programs: $written"

echo "check-package: passed"
