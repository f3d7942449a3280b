#!/usr/bin/env bash
# Builds the Debian package from a finished build tree and checks it as apt and a
# desktop would meet it: its name and version, the packages it depends on, the files it
# installs, a valid desktop entry and MIME type, and the tool working from the unpacked
# tree through its command on the PATH (which finds the readings and pictures).
#
#   check-package.sh BUILD_DIR VERSION
set -euo pipefail
build="$1"
version="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"
  fail "cpack could not build the package"
}
debs=("$work"/out/*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb in ${debs[*]}"
deb="${debs[0]}"
echo "package: $(basename "$deb")"

[ "$(dpkg-deb -f "$deb" Package)" = orlith-numerology ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version is not $version"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture"

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for p in libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libqt6webenginewidgets6 \
  libqt6webenginecore6-bin fonts-liberation libc6 libstdc++6; do
  grep -Eq "(^|, )${p//+/\\+}( |,|$)" <<<"$depends" || fail "Depends lacks $p"
done

contents="$(dpkg-deb -c "$deb")"
expect() {
  grep -Eq -- "$1" <<<"$contents" || fail "the package lacks $1"
}
expect ' \./usr/bin/orlith-numerology -> \.\./lib/orlith-numerology/orlith-numerology$'
expect ' \./usr/bin/orlith-cli -> \.\./lib/orlith-numerology/orlith-cli$'
expect '^-rwxr-xr-x .* \./usr/lib/orlith-numerology/orlith-numerology$'
expect '^-rwxr-xr-x .* \./usr/lib/orlith-numerology/orlith-cli$'
expect ' \./usr/lib/orlith-numerology/eng\.dat -> \.\./\.\./share/orlith-numerology/eng\.dat$'
expect ' \./usr/lib/orlith-numerology/images -> \.\./\.\./share/orlith-numerology/images$'
expect ' \./usr/share/orlith-numerology/eng\.dat$'
expect ' \./usr/share/orlith-numerology/images/logo\.png$'
expect ' \./usr/share/orlith-numerology/images/numl12\.jpg$'
expect ' \./usr/share/orlith-numerology/images/doc/res01\.png$'
expect ' \./usr/share/orlith-numerology/images/doc2/000\.jpg$'
expect ' \./usr/share/applications/orlith-numerology\.desktop$'
expect ' \./usr/share/mime/packages/orlith-numerology\.xml$'
for size in 16 32 48 64 128 256; do
  expect " \./usr/share/icons/hicolor/${size}x${size}/apps/orlith-numerology\.png$"
done
if grep -v ' root/root ' <<<"$contents" | grep -q .; then
  fail "files not owned by root: $(grep -v ' root/root ' <<<"$contents" | head -3)"
fi

dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/orlith-numerology.desktop" || fail "desktop entry"
update-mime-database "$work/root/usr/share/mime"
grep -q '<glob pattern="\*\.num"/>' "$work/root/usr/share/mime/application/x-orlith-numerology-person.xml" ||
  fail "MIME type for .num"
for size in 16 32 48 64 128 256; do
  icon="$work/root/usr/share/icons/hicolor/${size}x${size}/apps/orlith-numerology.png"
  [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "icon $size is no PNG"
done

out="$("$work/root/usr/bin/orlith-cli" report --kind numerology --full "Anna Maria Lee" --birth 1990-11-29 \
  --out "$work/report.html")"
grep -q '"valid":true' <<<"$out" || fail "orlith-cli from the package: $out"
grep -q 'data:image/png;base64,iVBOR' "$work/report.html" || fail "the tool did not find its pictures"
echo "package checks passed"
