#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build folder given as the first argument (the source
# folder is the second) and checks what Debian would: the control fields, the file list, that
# lintian finds no error and no missing hardening, and that apt could install it here. Then the
# program unpacked from it runs on a display of its own, and every library it has loaded must
# come from a package that the package's own dependencies bring, recommendations left out.
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "package test: $*" >&2
  failures=$((failures + 1))
}

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  exit 1
fi
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
architecture=$(dpkg --print-architecture)
deb=$work/tekvino_${version}_${architecture}.deb
[ -f "$deb" ] || { ls "$work" >&2; echo "package test: no $deb" >&2; exit 1; }

# Control fields: the dependencies are read from the binaries, so the libraries they link
# are there.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tekvino ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version)"
[ "$(field Architecture)" = "$architecture" ] || fail "Architecture is $(field Architecture)"
[ "$(field Section)" = net ] || fail "Section is $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ "$(field Description | head -n 1)" = "news ticker for RSS feeds with a Polish interface" ] ||
  fail "Description begins $(field Description | head -n 1)"
depends=$(field Depends)
packages=$(tr ',' '\n' <<<"$depends" | awk '{ print $1 }')
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 \
  libpcre2-8-0 libsdl2-mixer-2.0-0 libxcb1 qt6-qpa-plugins; do
  grep -Fxq "$library" <<<"$packages" || fail "Depends lacks $library: $depends"
done

# The file list, exactly.
{
  printf '%s\n' ./usr/bin/tekvino ./usr/bin/tekvino-cli \
    ./usr/share/applications/tekvino.desktop \
    ./usr/share/metainfo/org.tekvino.Tekvino.metainfo.xml \
    ./usr/share/bash-completion/completions/tekvino-cli \
    ./usr/share/doc/tekvino/changelog.gz ./usr/share/doc/tekvino/copyright \
    ./usr/share/man/man1/tekvino.1.gz ./usr/share/man/man1/tekvino-cli.1.gz \
    ./usr/share/icons/hicolor/scalable/apps/tekvino.svg
  for size in 16 22 24 32 48 64 128 256; do
    echo "./usr/share/icons/hicolor/${size}x${size}/apps/tekvino.png"
  done
  for cue in alert0 alert1 alert2 alert3 alert4 clicker; do
    echo "./usr/share/tekvino/$cue.mp3"
  done
  for image in "$source"/assets/Images/*.png; do
    echo "./usr/share/tekvino/Images/${image##*/}"
  done
} | sort >"$work/expected"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort >"$work/actual"
diff -u "$work/expected" "$work/actual" >&2 || fail "the file list differs (above)"
dpkg-deb -c "$deb" | awk '$2 != "root/root" { print }' | grep . >&2 && fail "files not owned by root"

# Debian's own checks, where their tools are installed.
if command -v lintian >/dev/null; then
  lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1 ||
    { cat "$work/lintian" >&2; fail "lintian found errors"; }
  cat "$work/lintian"
  grep -q ' hardening-' "$work/lintian" && fail "lintian finds hardening missing"
fi
if command -v apt-get >/dev/null; then
  apt-get install --simulate --no-install-recommends -q "$deb" >"$work/apt" 2>&1 ||
    { cat "$work/apt" >&2; fail "apt would not install it"; }
fi

# What apt would install with --no-install-recommends: the dependencies, and theirs, recursively.
apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
  --no-replaces --no-enhances $packages 2>/dev/null | grep -v '^ ' | tr -d '<>' |
  sort -u >"$work/closure"
echo tekvino >>"$work/closure"

# The program as unpacked from the package, with a home, a display and a session of its own.
root=$work/root
dpkg-deb -x "$deb" "$root"
mkdir -m 700 "$work/home" "$work/runtime"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=:$(cat "$work/display")
env -i PATH=/usr/bin:/bin DISPLAY="$display" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
  DBUS_SESSION_BUS_ADDRESS=unix:path=/dev/null SDL_AUDIODRIVER=dummy \
  "$root/usr/bin/tekvino" >"$work/program.log" 2>&1 &
program=$!
# Without feeds the program opens its feed editor: the window says it is up.
shown=no
for _ in $(seq 200); do
  kill -0 "$program" 2>/dev/null || break
  if DISPLAY=$display xwininfo -root -tree 2>/dev/null | grep -q 'Edytuj adresy RSS'; then
    shown=yes
    break
  fi
  sleep 0.1
done
if [ "$shown" = yes ]; then
  awk '$6 ~ /\.so/ { print $6 }' "/proc/$program/maps" | sort -u >"$work/libraries"
  while read -r library; do
    owner=$(dpkg -S "$library" 2>/dev/null || dpkg -S "${library#/usr}" 2>/dev/null ||
      dpkg -S "/usr$library" 2>/dev/null) || { fail "no package holds $library"; continue; }
    owner=${owner%%:*}
    grep -Fxq "$owner" "$work/closure" ||
      fail "$library comes from $owner, which the package's dependencies do not bring"
  done <"$work/libraries"
  grep -q '/platforms/libqxcb\.so' "$work/libraries" || fail "the X11 platform plugin is not loaded"
  kill "$program"
  wait "$program" || fail "the program did not end cleanly on SIGTERM"
else
  cat "$work/program.log" >&2
  kill "$program" 2>/dev/null
  fail "the unpacked program opened no window"
fi

[ "$failures" -eq 0 ] || exit 1
echo "package test: $(basename "$deb") passed"
