#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one of the README's commands as a newcomer would: on a clean clone, in a fresh minimal
# Debian 12 root that has nothing but git and ca-certificates. A package that the command needs
# but does not install makes it fail here, where a machine with every package never would.
#
# Usage: scripts/fresh-check.sh test|start|web [COMMIT]
#   test:  scripts/test.sh; passes when it ends with status 0
#   start: scripts/start.sh; passes once its screenshot (out/ferolim.png) appears
#   web:   scripts/web.sh --port PORT (a free one); passes once http://127.0.0.1:PORT/ answers
#          with the built page
#          (a commit without scripts/web.sh has nothing to check: one line says so, status 0)
# COMMIT is the commit under test (default HEAD). It is cloned with git, so uncommitted changes
# are not part of the check.
#
# The time limits (test 80, start 30, web 45 minutes) can be changed with
# FEROLIM_FRESH_CHECK_MINUTES. Exit status: 0 passed, 1 failed (or stopped at the time limit),
# 2 usage, 77 cannot run on this machine (not root, no unshare, no debootstrap): the reason is
# printed.
#
# The root is made once with debootstrap from the mirror that this machine's apt sources name
# and kept as a tarball in ~/.cache/ferolim/; every run unpacks a pristine copy into a temporary
# folder and removes it again. The command runs as root in a chroot inside a private mount and
# PID namespace, so /proc, /sys and /dev are mounted for it alone and everything it starts
# (Xvfb, a web server) ends with the namespace. The full output goes to
# ~/.cache/ferolim/fresh-check-MODE-COMMIT.log; the step lines are shown as they come.
set -euo pipefail
cd "$(dirname "$0")/.."

readonly cannot_run=77
mode=${1:-}
commit=${2:-HEAD}
case "$mode" in
  test) command=scripts/test.sh time_limit_minutes=80 ;;
  start) command=scripts/start.sh time_limit_minutes=30 ;;
  web) command=scripts/web.sh time_limit_minutes=45 ;;
  *)
    echo "usage: $0 test|start|web [COMMIT]" >&2
    exit 2
    ;;
esac
# A limit of one's own (in minutes), for a slow machine or to try the stop.
time_limit_minutes=${FEROLIM_FRESH_CHECK_MINUTES:-$time_limit_minutes}

say() { echo "fresh-check: $*"; }
cannot_run_here() {
  say "cannot run here: $*; the check is skipped."
  exit "$cannot_run"
}

source_repo=$(git rev-parse --show-toplevel)
commit_id=$(git rev-parse --verify --quiet "${commit}^{commit}") || {
  echo "fresh-check: no commit '${commit}' in ${source_repo}" >&2
  exit 2
}
if [ "$commit" = HEAD ] && [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  say "note: uncommitted changes in ${source_repo} are not part of this check" \
    "(it runs commit ${commit_id:0:12})."
fi
if [ "$mode" = web ] && ! git cat-file -e "${commit_id}:scripts/web.sh" 2>/dev/null; then
  say "commit ${commit_id:0:12} has no scripts/web.sh: no browser command to check."
  exit 0
fi

# --- What the check needs on this machine
[ "$(id -u)" -eq 0 ] || cannot_run_here "it needs root (chroot, mounts and namespaces)"
for tool in unshare chroot mount umount tar flock; do
  command -v "$tool" >/dev/null || cannot_run_here "'$tool' is missing (util-linux, coreutils, tar)"
done
# Containers often refuse new namespaces even to root; try once before making anything.
# shellcheck disable=SC2086 # the command and its options are words without blanks
unshare --mount --pid --fork true 2>/dev/null ||
  cannot_run_here "this machine refuses a private mount and PID namespace (unshare --mount --pid)"
if ! command -v debootstrap >/dev/null ||
  { [ "$mode" = web ] && ! command -v curl >/dev/null; }; then
  scripts/install-deps.sh fresh >&2 ||
    cannot_run_here "debootstrap (or curl) is missing and could not be installed"
fi

cache=${XDG_CACHE_HOME:-$HOME/.cache}/ferolim
mkdir -p "$cache"
architecture=$(dpkg --print-architecture)
root_tarball=$cache/debian12-minbase-${architecture}.tar.gz
# One log per mode and commit, so that checks of two commits may run at once.
log=$cache/fresh-check-${mode}-${commit_id:0:12}.log

# --- The Debian 12 entries of this machine's apt sources
# Prints "URI SUITE COMPONENT..." for every enabled binary ("deb") entry, from the one-line format
# (sources.list, *.list) and from the deb822 format (*.sources).
apt_entries() {
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    # deb [option=value ...] URI SUITE COMPONENT...
    sed -E -e 's/#.*//' -e 's/\[[^]]*\]//' "$file" |
      awk '$1 == "deb" { $1 = ""; sub(/^ +/, ""); print }'
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk '
      function flush(   uri, suite, n, m, i, j) {
        if (types ~ /(^| )deb( |$)/ && enabled != "no") {
          n = split(uris, uri, " "); m = split(suites, suite, " ")
          for (i = 1; i <= n; i++) for (j = 1; j <= m; j++) print uri[i], suite[j], components
        }
        types = uris = suites = components = enabled = ""
      }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { flush(); next }
      /^[ \t]/ { next }  # continuation of a multi-line field (an inline key): not needed here
      {
        key = tolower($1); sub(/:$/, "", key); $1 = ""; sub(/^ +/, ""); value = $0
        if (key == "types") types = value
        else if (key == "uris") uris = value
        else if (key == "suites") suites = value
        else if (key == "components") components = value
        else if (key == "enabled") enabled = tolower(value)
      }
      END { flush() }' "$file"
  done
}
# A fresh Debian 12 machine has the release, its updates and the security archive; backports
# and other vendors' archives are left out. Other releases (this machine may run another) too.
debian12_entries=$(apt_entries | awk '$2 ~ /^bookworm(-updates|-security|\/updates)?$/' | sort -u)
mirror=$(awk '$2 == "bookworm" { print $1; exit }' <<<"$debian12_entries")
if [ -z "$mirror" ]; then
  mirror=http://deb.debian.org/debian
  say "this machine's apt sources name no Debian 12 (bookworm) archive:" \
    "using ${mirror} and its security archive."
  debian12_entries="$mirror bookworm main
$mirror bookworm-updates main
http://deb.debian.org/debian-security bookworm-security main"
fi

# --- The pristine root, made once
# Made under a lock, so that two checks started together make it once; written to a temporary
# name first, so that an interrupted run leaves no half tarball behind. Older than 30 days, it is
# made again: a newer point release means fewer upgrades on every run.
make_root_tarball() {
  local work
  work=$(mktemp -d "${TMPDIR:-/var/tmp}/ferolim-debootstrap.XXXXXX")
  # shellcheck disable=SC2064 # the folder is known now
  trap "rm -rf --one-file-system '$work'" RETURN
  say "making the Debian 12 root (debootstrap minbase + git, ca-certificates) from ${mirror}..."
  if ! debootstrap --variant=minbase --include=git,ca-certificates bookworm "$work/root" "$mirror" \
    >"$work/debootstrap.log" 2>&1; then
    tail -n 30 "$work/debootstrap.log" >&2
    [ ! -f "$work/root/debootstrap/debootstrap.log" ] ||
      tail -n 30 "$work/root/debootstrap/debootstrap.log" >&2
    echo "fresh-check: debootstrap failed" >&2
    return 1
  fi
  # Nothing of this machine's apt lists or downloaded packages goes into the tarball.
  rm -rf "$work/root/var/cache/apt/archives/"*.deb "$work/root/var/lib/apt/lists/"*
  tar --numeric-owner -C "$work/root" -czf "$root_tarball.part" .
  mv "$root_tarball.part" "$root_tarball"
  say "root kept in ${root_tarball} ($(du -h "$root_tarball" | cut -f1))"
}
(
  flock 9
  if [ -z "$(find "$root_tarball" -mtime -30 2>/dev/null)" ]; then
    make_root_tarball
  fi
) 9>"$cache/debian12-minbase.lock"

# --- This run's copy of the root
scratch=$(mktemp -d "${TMPDIR:-/var/tmp}/ferolim-fresh.XXXXXX")
root=$scratch/root
unshare_pid=
progress_pid=
# The mounts live in the namespace and go with it; any that is still visible here is taken away
# before the folder goes, and rm never crosses into a mounted file system (/dev above all).
# shellcheck disable=SC2317 # called by the EXIT trap
cleanup() {
  stop_run
  [ -z "$progress_pid" ] || kill "$progress_pid" 2>/dev/null || true
  awk -v top="$scratch/" 'index($2, top) == 1 { print $2 }' /proc/self/mounts | sort -r |
    while read -r target; do umount -l "$target" 2>/dev/null || true; done
  rm -rf --one-file-system "$scratch"
}
# Killing the namespace's first process (unshare's only child) ends every process in it.
# shellcheck disable=SC2317 # called by the EXIT trap
stop_run() {
  [ -n "$unshare_pid" ] && kill -0 "$unshare_pid" 2>/dev/null || return 0
  local init=()
  read -r -a init <"/proc/$unshare_pid/task/$unshare_pid/children" 2>/dev/null || true
  [ ${#init[@]} -eq 0 ] || kill -KILL "${init[@]}" 2>/dev/null || true
  kill -KILL "$unshare_pid" 2>/dev/null || true
  wait "$unshare_pid" 2>/dev/null || true
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

mkdir "$root"
tar --numeric-owner -C "$root" -xpzf "$root_tarball"
# The Debian entries of this machine's apt sources (the root's own debian-archive-keyring checks
# them), and the apt settings this machine needs to reach its mirror, but no other settings.
awk '{ print "deb", $0 }' <<<"$debian12_entries" >"$root/etc/apt/sources.list"
rm -f "$root/etc/apt/sources.list.d/"*
apt-config dump --format '%f "%v";%n' Acquire::Check-Valid-Until Acquire::Check-Date 2>/dev/null |
  grep -E '^Acquire::Check-(Valid-Until|Date) ' >"$root/etc/apt/apt.conf.d/50machine-mirror" || true
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
# This machine may reach the internet through a proxy that signs TLS with a certificate
# authority of its own: the root trusts the certificates this machine added, as this machine
# does (update-ca-certificates puts them into the root's bundle).
if [ -n "$(find /usr/local/share/ca-certificates -name '*.crt' 2>/dev/null | head -n 1)" ]; then
  cp -a /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/"
  chroot "$root" update-ca-certificates >/dev/null 2>&1
fi
# The root is thrown away after the run: dpkg need not sync every file it unpacks, which makes
# the package installs, the longest part of a fresh run, several minutes shorter.
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/ferolim-fresh-check"
# debootstrap writes no hosts file, an installed Debian always has one: without it "localhost"
# would not resolve.
[ -e "$root/etc/hosts" ] ||
  printf '127.0.0.1\tlocalhost\n::1\t\tlocalhost ip6-localhost ip6-loopback\n' >"$root/etc/hosts"

clone=$root/root/ferolim
# --no-hardlinks: the root shares no file with this repository.
git clone --quiet --no-hardlinks --no-checkout "$source_repo" "$clone"
git -C "$clone" checkout --quiet --detach "$commit_id" 2>/dev/null || {
  # A commit on no branch is not cloned; fetched by its id it is.
  git -C "$clone" fetch --quiet origin "$commit_id"
  git -C "$clone" checkout --quiet --detach "$commit_id"
}

# --- The run
# Runs inside the new namespaces: mounts what a running system has, for this namespace alone
# (a new /dev/pts instance and an empty /dev/shm), then becomes the command in the chroot with the
# environment of a root login: no display, no variable of this machine but those that its
# network needs (the proxy, and where programs such as Node find the certificate bundle).
# shellcheck disable=SC2016 # expanded by the bash that runs it
inside='
  set -e
  root=$1
  shift
  mount -t proc proc "$root/proc"
  mount -t sysfs sysfs "$root/sys"
  mount --bind /dev "$root/dev"
  mount -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts "$root/dev/pts"
  mount --bind "$root/dev/pts/ptmx" "$root/dev/ptmx"
  mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
  exec chroot "$root" "$@"
'
environment=(HOME=/root USER=root LOGNAME=root SHELL=/bin/bash TERM=dumb
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin)
for name in http_proxy https_proxy no_proxy HTTP_PROXY HTTPS_PROXY NO_PROXY; do
  [ -z "${!name:-}" ] || environment+=("$name=${!name}")
done
for name in NODE_EXTRA_CA_CERTS SSL_CERT_FILE SSL_CERT_DIR REQUESTS_CA_BUNDLE; do
  [ -z "${!name:-}" ] || [ ! -e "$root${!name}" ] || environment+=("$name=${!name}")
done

shot=$clone/out/ferolim.png
page_file=$clone/build-web/site/index.html
# The root shares this machine's network: the page is served on a port nothing else here
# answers on (8080, the command's own, is often taken by another program).
if [ "$mode" = web ]; then
  port=
  for _ in $(seq 50); do
    candidate=$((20000 + RANDOM % 40000))
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$candidate") 2>/dev/null; then
      port=$candidate
      break
    fi
  done
  [ -n "$port" ] || cannot_run_here "no free port found on 127.0.0.1"
  command="scripts/web.sh --port $port"
  page_url=http://127.0.0.1:$port/
fi

say "running '${command}' as root in a fresh Debian 12 root, commit ${commit_id:0:12}" \
  "(time limit ${time_limit_minutes} min)"
started=$SECONDS
# --kill-child: should this script die, the namespace dies with it.
# shellcheck disable=SC2086 # the command and its options are words without blanks
unshare --mount --pid --fork --propagation private --kill-child=SIGKILL \
  bash -c "$inside" inside "$root" /usr/bin/env -i "${environment[@]}" \
  bash -c 'cd /root/ferolim && exec "$@"' command $command >"$log" 2>&1 </dev/null &
unshare_pid=$!
# The step lines as they come; everything else is in the log.
tail -n +1 -f --pid="$unshare_pid" "$log" 2>/dev/null |
  grep --line-buffered -E '^(===|Installing missing packages|No display found|Ferolim ran under)' &
progress_pid=$!

# Watches the run: the time limit, and for start and web the moment the goal is reached.
goal_reached=false
timed_out=false
page_answers() {
  local answer=$scratch/answer.html
  curl -s -f -o "$answer" --max-time 5 "$page_url" || return 1
  # The page this run built, not one that anything else on this machine serves.
  [ -f "$page_file" ] && cmp -s "$answer" "$page_file"
}
while kill -0 "$unshare_pid" 2>/dev/null; do
  if [ $((SECONDS - started)) -ge $((time_limit_minutes * 60)) ]; then
    timed_out=true
    break
  fi
  if { [ "$mode" = start ] && [ -s "$shot" ]; } || { [ "$mode" = web ] && page_answers; }; then
    goal_reached=true
    # start.sh ends by itself right after its screenshot; a server does not.
    [ "$mode" != start ] || for _ in $(seq 20); do
      kill -0 "$unshare_pid" 2>/dev/null || break
      sleep 0.5
    done
    break
  fi
  sleep 2
done
stopped_by_us=false
if kill -0 "$unshare_pid" 2>/dev/null; then
  stopped_by_us=true
  stop_run
fi
status=0
wait "$unshare_pid" 2>/dev/null || status=$?
# A screenshot written in the last moments still counts.
[ "$mode" != start ] || [ ! -s "$shot" ] || goal_reached=true
wait "$progress_pid" 2>/dev/null || true
progress_pid=
took=$((SECONDS - started))
took_text=$(printf '%dm%02ds' $((took / 60)) $((took % 60)))

passed=false
case "$mode" in
  test) [ "$status" -eq 0 ] && ! $timed_out && passed=true ;;
  start) $goal_reached && passed=true && outcome="screenshot out/ferolim.png written" ;;
  web) $goal_reached && passed=true && outcome="${page_url} answered with the page it built" ;;
esac
if $stopped_by_us; then
  status_text="stopped by the check"
else
  status_text="status ${status}"
fi

if $passed; then
  say "'${command}' passed in a fresh Debian 12 root (${status_text}${outcome:+, ${outcome}})" \
    "in ${took_text}; log: ${log}"
  exit 0
fi
if $timed_out; then
  say "'${command}' FAILED: stopped at the time limit of ${time_limit_minutes} min" \
    "(${took_text}); log: ${log}"
else
  say "'${command}' FAILED in a fresh Debian 12 root (${status_text}) after ${took_text};" \
    "log: ${log}"
fi
# The first failing lines: within the innermost step that failed first (from its "=== NAME" line
# to its "=== NAME: FAILED" line) or else the whole output, the lines from its first error
# message on; package and test progress lines (a test's name may hold "Error") do not count.
# Without an error message, the last lines.
last_line=$(wc -l <"$log")
read -r from to < <(awk '
  /^=== / && !/: (done in|FAILED)/ { start[substr($0, 5)] = NR }
  /^=== .*: FAILED \(status/ {
    name = substr($0, 5); sub(/: FAILED \(status.*/, "", name)
    print (name in start ? start[name] : 1), NR; found = 1; exit
  }
  END { if (!found) print 1, NR }' "$log")
first=$(awk -v from="$from" -v to="$to" 'NR >= from && NR <= to &&
  /Error|error:|ERROR|ERR!|not found|No such file|Unable to locate|Failed|FAILED|^E: / &&
  !/^=== |Passed|^ *Start +[0-9]+:|^(Unpacking|Selecting|Preparing|Setting up) / { print NR; exit }' "$log")
if [ -n "$first" ]; then
  say "first failing lines (log line ${first} of ${last_line}):"
  sed -n "$((first - 3 > from ? first - 3 : from)),$((first + 12 < to ? first + 12 : to))p" "$log" |
    sed 's/^/    /'
else
  say "last lines of the output (log lines $((to - 24 > from ? to - 24 : from)) to ${to}):"
  sed -n "$((to - 24 > from ? to - 24 : from)),${to}p" "$log" | sed 's/^/    /'
fi
exit 1
