#!/usr/bin/env bash
# Builds the Debian package from the build folder given as the first argument (the source
# folder is the second) and checks what Debian would: the control fields, the file list, that
# lintian finds no error, and that apt could install it here.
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
  libpcre2-8-0 libsdl2-mixer-2.0-0 libxcb1; do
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
fi
if command -v apt-get >/dev/null; then
  apt-get install --simulate --no-install-recommends -q "$deb" >"$work/apt" 2>&1 ||
    { cat "$work/apt" >&2; fail "apt would not install it"; }
fi

[ "$failures" -eq 0 ] || exit 1
echo "package test: $(basename "$deb") passed"
