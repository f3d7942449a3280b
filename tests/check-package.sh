#!/usr/bin/env bash
# Builds the Debian package from a finished build tree and checks it as apt, lintian, a
# software centre and a desktop would meet it: its name and version, the packages it
# depends on (each once), the files it installs, no lintian error or warning (and only
# the informational tags the README explains), the copyright file, changelog and manual
# pages, valid AppStream data, desktop entry and MIME type, and both programs working
# from the unpacked tree through their commands on the PATH (the tool finding the
# readings and pictures).
#
#   check-package.sh BUILD_DIR VERSION README
set -euo pipefail
build="$1"
version="$2"
readme="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

for tool in cpack dpkg-deb lintian appstreamcli desktop-file-validate update-mime-database man; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (tools/setup.sh installs it)"
done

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
repeated="$(sed 's/, /\n/g' <<<"$depends" | awk '{print $1}' | sort | uniq -d)"
[ -z "$repeated" ] || fail "Depends names more than once: $repeated"
for p in libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libqt6webenginewidgets6 \
  libqt6webenginecore6-bin libcups2 fonts-liberation fonts-dejavu-core libc6 libstdc++6; do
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

expect ' \./usr/share/doc/orlith-numerology/copyright$'
expect ' \./usr/share/doc/orlith-numerology/changelog\.gz$'
expect ' \./usr/share/man/man1/orlith-numerology\.1\.gz$'
expect ' \./usr/share/man/man1/orlith-cli\.1\.gz$'
expect ' \./usr/share/metainfo/example\.orlith\.numerology\.metainfo\.xml$'
expect ' \./usr/share/bash-completion/completions/orlith-cli$'

# The description as dpkg and apt show it: a summary and an extended text, every line
# within 80 columns.
description="$(dpkg-deb -f "$deb" Description)"
[ "$(wc -l <<<"$description")" -ge 5 ] || fail "the extended description is missing"
long="$(awk 'length > 79' <<<"$description")"
[ -z "$long" ] || fail "description lines longer than 79 columns: $long"

# lintian's own verdict; informational tags only with their reason in the README.
lintian --info --display-info --fail-on none "$deb" >"$work/lintian.txt" 2>&1 || true
cat "$work/lintian.txt"
! grep -Eq '^(E|W): ' "$work/lintian.txt" || fail "lintian reports errors or warnings"
for tag in $(grep -E '^I: ' "$work/lintian.txt" | awk '{print $3}' | sort -u); do
  grep -q -- "$tag" "$readme" || fail "lintian tag $tag is not explained in the README"
done

dpkg-deb -x "$deb" "$work/root"
doc="$work/root/usr/share/doc/orlith-numerology"
grep -q '^License: GPL-3+$' "$doc/copyright" && grep -q '^License: CC-BY-SA-4.0$' "$doc/copyright" ||
  fail "the copyright file does not name both licences"
[ "$(zcat "$doc/changelog.gz" | head -1 | sed -E 's/^orlith-numerology \(([^)]*)\).*/\1/')" = "$version" ] ||
  fail "the changelog's latest entry is not version $version"
appstreamcli validate-tree --no-net "$work/root" || fail "AppStream data of the installed tree"
for program in orlith-numerology orlith-cli; do
  page="$work/root/usr/share/man/man1/$program.1.gz"
  # groff's own warnings, as man -l shows them to a reader.
  warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)"
  [ -z "$warnings" ] || fail "manual page of $program: $warnings"
  zcat "$page" | grep -q "$version" || fail "manual page of $program lacks the version"
  # Without a display, as on a server or for help2man.
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/root/usr/bin/$program" --help >"$work/help.txt" ||
    fail "$program --help"
  grep -q "Usage: $program" "$work/help.txt" || fail "$program --help prints no usage"
done
for program in orlith-numerology orlith-cli; do
  [ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/root/usr/bin/$program" --version | head -1)" \
    = "$program $version" ] || fail "$program --version"
done
# The installed completion offers the tool's commands.
[ "$(bash -c 'source "$1"; COMP_WORDS=(orlith-cli rep); COMP_CWORD=1; _orlith_cli; echo "${COMPREPLY[*]}"' \
  bash "$work/root/usr/share/bash-completion/completions/orlith-cli")" = report ] || fail "bash completion"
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
