#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The install test: builds the Debian package of a build tree with CPack, has lintian check
# it (where lintian is installed), unpacks it into a scratch root with dpkg-deb, checks that
# every file a user needs is in it and that its desktop entries and AppStream metadata
# validate, lets the help viewer find the installed help file the way the installed
# programs do, and starts each trainer from the unpacked bin/ on the offscreen platform
# long enough to show its main window, then ends it.
#
#   install_test.sh --build DIR --scratch DIR --source DIR --programs "tessaril morvelin"
#                   [--help-tests PATH] [--cpack PATH] [--hardened yes|no]
#
# The package is built twice and the two must be the same, byte for byte. Where Xvfb and
# x11-utils are installed, each trainer also runs on an X server of the test's own, and its
# windows must carry the class its desktop entry names and the icon the package installs.
#
# --hardened yes: the build used the hardening flags, and every program must show them.
set -euo pipefail

build="" scratch="" source="" programs="" help_tests="" cpack=cpack hardened=no
while [ $# -gt 0 ]; do
    case "$1" in
        --build) build=$2 ;;
        --scratch) scratch=$2 ;;
        --source) source=$2 ;;
        --programs) programs=${2//;/ } ;;
        --help-tests) help_tests=$2 ;;
        --cpack) cpack=$2 ;;
        --hardened) hardened=$2 ;;
        *) echo "install_test: unknown argument $1" >&2; exit 2 ;;
    esac
    shift 2
done
[ -n "$build" ] && [ -n "$scratch" ] && [ -n "$source" ] || {
    echo "install_test: --build, --scratch and --source are required" >&2
    exit 2
}

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
pass() { echo "ok: $*"; }

rm -rf "$scratch"
mkdir -p "$scratch/package" "$scratch/root"

# --- The package. CPack first brings the build up to date (its "preinstall" step), which on
# a finished build (the test suite runs after the build) only checks, then installs the
# build tree into its own staging folder and packs it.
echo "== cpack"
if ! (cd "$scratch/package" &&
    "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" \
        >"$scratch/cpack.log" 2>&1); then
    cat "$scratch/cpack.log" >&2
    echo "FAIL: cpack could not build the package" >&2
    exit 1
fi
debs=("$scratch"/package/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    cat "$scratch/cpack.log" >&2
    echo "FAIL: expected one .deb in $scratch/package" >&2
    exit 1
fi
deb=${debs[0]}
pass "package $(basename "$deb")"

# --- The same sources make the same package: its time stamps are those of the last commit
# (SOURCE_DATE_EPOCH), not the time it is made.
mkdir -p "$scratch/again"
sleep 1
if (cd "$scratch/again" &&
    "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/again" \
        >"$scratch/cpack-again.log" 2>&1); then
    if cmp -s "$deb" "$scratch/again/$(basename "$deb")"; then
        pass "a second package of the same build is the same, byte for byte"
    else
        fail "a second package of the same build differs from the first"
    fi
else
    cat "$scratch/cpack-again.log" >&2
    fail "cpack could not build the package a second time"
fi
rm -rf "$scratch/again"

# --- Its control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = "pck-trainers" ] && pass "Package: pck-trainers" ||
    fail "package name is '$(field Package)'"
depends=$(field Depends)
recommends=$(field Recommends)
echo "Depends: $depends"
echo "Recommends: $recommends"
for program in $programs; do
    # A trainer that installs cannot start without Qt Widgets and a platform plugin; it
    # runs without Qt's own translations (its menus in Russian), which are recommended.
    case "$depends" in *libqt6widgets6*) ;; *) fail "Depends lacks libqt6widgets6" ;; esac
    case "$depends" in *qt6-qpa-plugins*) ;; *) fail "Depends lacks qt6-qpa-plugins" ;; esac
    case "$depends" in
        *qt6-translations-l10n*) fail "Depends names qt6-translations-l10n, which is only recommended" ;;
    esac
    case "$recommends" in
        *qt6-translations-l10n*) pass "qt6-translations-l10n is recommended" ;;
        *) fail "Recommends lacks qt6-translations-l10n (Qt's own menus in Russian)" ;;
    esac
    break
done
# The maintainer is someone a teacher can write to: a name and an address outside the
# domains reserved for examples and tests.
maintainer=$(field Maintainer)
maintainer_form='^[^<>]+ <[^@<> ]+@([^<> ]+)>$'
if [[ "$maintainer" =~ $maintainer_form ]]; then
    case "${BASH_REMATCH[1]}" in
        example | example.* | *.example | *.example.* | localhost | *.localhost | *.invalid | *.test | *.local)
            fail "Maintainer has a placeholder address: $maintainer" ;;
        *) pass "Maintainer: $maintainer" ;;
    esac
else
    fail "Maintainer is not 'Name <address>': '$maintainer'"
fi
version=$(field Version)
upstream_version=${version%-*}

# --- Debian's own checks of the package: no error and no warning.
if command -v lintian >/dev/null; then
    # Running as root, lintian says so on stderr; only its tag lines count.
    lintian --fail-on none --display-level '>=pedantic' "$deb" >"$scratch/lintian.log" 2>&1 ||
        fail "lintian could not check the package: $(cat "$scratch/lintian.log")"
    sed 's/^/  lintian: /' "$scratch/lintian.log"
    if grep -q -E '^[EW]: ' "$scratch/lintian.log"; then
        fail "lintian reports errors or warnings"
    else
        pass "lintian: no errors, no warnings"
    fi
else
    echo "skip: lintian is not installed"
fi

# --- Its files, unpacked as dpkg would lay them out under /.
dpkg-deb -x "$deb" "$scratch/root"
prefix="$scratch/root/usr"
expect_file() {
    if [ -f "$prefix/$1" ]; then pass "$1"; else fail "missing $1"; fi
}
expect_exec() {
    if [ -x "$prefix/$1" ] && [ -f "$prefix/$1" ]; then pass "$1"; else fail "missing program $1"; fi
}
expect_exec bin/pcktrace
expect_file share/man/man1/pcktrace.1.gz
# The help viewer's print dialog, a plugin loaded when the student first prints.
plugin=$(cd "$prefix" && { find lib -path '*/pck-trainers/plugins/pck_help_printing.so' 2>/dev/null || true; } | head -n 1)
[ -n "$plugin" ] && expect_file "$plugin" || fail "missing lib/.../pck-trainers/plugins/pck_help_printing.so"
doc=share/doc/pck-trainers
expect_file $doc/copyright
expect_file $doc/changelog.Debian.gz
# The help and its English translation, as in the sources.
for help_file in 1.HLP 1.en.HLP; do
    expect_file share/pck-trainers/$help_file
    if cmp -s "$source/help/$help_file" "$prefix/share/pck-trainers/$help_file"; then
        pass "installed $help_file is the help file of the sources"
    else
        fail "installed $help_file differs from help/$help_file"
    fi
done
# The changelog's newest entry is this package's version.
if [ -f "$prefix/$doc/changelog.Debian.gz" ]; then
    newest=$(gzip -dc "$prefix/$doc/changelog.Debian.gz" | sed -n '1s/^pck-trainers (\([^)]*\)).*/\1/p')
    [ "$newest" = "$version" ] && pass "changelog.Debian.gz begins with $version" ||
        fail "changelog.Debian.gz begins with '$newest', the package is $version"
fi
# The copyright file carries LICENSE word for word (indented, blank lines as " .").
if [ -f "$prefix/$doc/copyright" ]; then
    licence_text=$(sed -n '/^Permission is hereby granted/,$p' "$source/LICENSE")
    # The stand-alone paragraph that begins with "License: MIT", without that line.
    packaged_text=$(awk -v RS= '/^License: MIT\n/' "$prefix/$doc/copyright" |
        sed -e '1d' -e 's/^ \.$//' -e 's/^ //')
    if [ -n "$licence_text" ] && [ "$licence_text" = "$packaged_text" ] &&
        grep -qx "Copyright: $(sed -n 's/^Copyright (c) //p' "$source/LICENSE")" \
            "$prefix/$doc/copyright"; then
        pass "copyright names the holder and the MIT text of LICENSE"
    else
        fail "copyright and LICENSE differ"
    fi
fi

for program in $programs; do
    app_id="io.github.pck_trainers.$program"
    expect_exec "bin/$program"
    expect_file "share/applications/$app_id.desktop"
    expect_file "share/metainfo/$app_id.metainfo.xml"
    expect_file "share/man/man1/$program.1.gz"
    expect_file "share/icons/hicolor/scalable/apps/$program.svg"
    for size in 16 22 24 32 48 64 128 256; do
        expect_file "share/icons/hicolor/${size}x${size}/apps/$program.png"
    done
    desktop="$prefix/share/applications/$app_id.desktop"
    if [ -f "$desktop" ]; then
        grep -qx "Exec=$program" "$desktop" && grep -qx "Icon=$program" "$desktop" &&
            grep -qx "StartupWMClass=$program" "$desktop" &&
            pass "$app_id.desktop starts $program with its icon and names its windows' class" ||
            fail "$app_id.desktop does not name Exec=$program, Icon=$program and StartupWMClass=$program"
        if command -v desktop-file-validate >/dev/null; then
            out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ] &&
                pass "$app_id.desktop validates" || fail "$app_id.desktop: $out"
        fi
    fi
    metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
    if [ -f "$metainfo" ]; then
        # A software centre joins the metadata to the menu entry and the program by these.
        grep -q "<id>$app_id</id>" "$metainfo" &&
            grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" &&
            grep -q "<binary>$program</binary>" "$metainfo" &&
            grep -q "<binary>pcktrace</binary>" "$metainfo" &&
            pass "$app_id.metainfo.xml launches $app_id.desktop and provides $program and pcktrace" ||
            fail "$app_id.metainfo.xml: id, launchable or provided binaries are not $app_id/$program, pcktrace"
        # Both languages of the windows, not Russian alone.
        if grep -q '<lang>en</lang>' "$metainfo" && grep -q '<lang>ru</lang>' "$metainfo" &&
            ! grep -q -i 'Russian user interface' "$metainfo"; then
            pass "$app_id.metainfo.xml names both languages"
        else
            fail "$app_id.metainfo.xml does not name both languages (ru, en)"
        fi
        newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
        [ "$newest" = "$upstream_version" ] &&
            pass "$app_id.metainfo.xml names release $upstream_version first" ||
            fail "$app_id.metainfo.xml names release '$newest' first, the package is $upstream_version"
    fi
done
# AppStream's own check of the installed tree: every metadata file, and its desktop entry
# and icon as a software centre would find them. --no-net: screenshot addresses are not
# fetched.
if command -v appstreamcli >/dev/null; then
    for metainfo in "$prefix"/share/metainfo/*.metainfo.xml; do
        [ -f "$metainfo" ] || continue
        out=$(appstreamcli validate --no-net "$metainfo" 2>&1) &&
            pass "$(basename "$metainfo") validates" ||
            fail "$(basename "$metainfo"): $out"
    done
    out=$(appstreamcli validate-tree --no-net "$scratch/root" 2>&1) &&
        pass "appstreamcli validate-tree: the installed tree is consistent" ||
        fail "appstreamcli validate-tree: $out"
else
    echo "skip: appstreamcli is not installed"
fi
# Nothing from the build tree leaks into the package (test binaries, libraries, headers).
unexpected=$(cd "$scratch/root" && find . -type f |
    grep -v -E '^\./usr/(bin/(pcktrace|tessaril|morvelin)|share/(pck-trainers|applications|metainfo|icons/hicolor|man/man1|doc/pck-trainers|lintian/overrides)/)' |
    grep -v -E '^\./usr/lib/([^/]+/)?pck-trainers/plugins/pck_help_printing\.so$' || true)
[ -z "$unexpected" ] && pass "no stray files" || fail "stray files in the package: $unexpected"

# --- The programs of a hardened build are position-independent, their relocations are
# read-only and bound at start, and functions that keep arrays on the stack check it.
if [ "$hardened" = yes ]; then
    if command -v readelf >/dev/null; then
        for program in pcktrace $programs; do
            binary="$prefix/bin/$program"
            [ -f "$binary" ] || continue
            # Whole listings first: grep -q would end a pipe early (pipefail).
            elf_header=$(readelf -h "$binary") segments=$(readelf -lW "$binary")
            dynamic=$(readelf -dW "$binary") symbols=$(readelf -sW --dyn-syms "$binary")
            missing=""
            grep -q 'Type:.*DYN' <<<"$elf_header" || missing+=" PIE"
            grep -q GNU_RELRO <<<"$segments" || missing+=" RELRO"
            grep -q 'FLAGS.*BIND_NOW\|FLAGS_1.*NOW' <<<"$dynamic" || missing+=" BIND_NOW"
            grep -q __stack_chk_fail <<<"$symbols" || missing+=" stack-protector"
            [ -z "$missing" ] && pass "$program is hardened (PIE, RELRO, BIND_NOW, stack protector)" ||
                fail "$program lacks:$missing"
        done
    else
        echo "skip: readelf is not installed"
    fi
fi

# --- The tool and its manual page work from the unpacked tree.
if "$prefix/bin/pcktrace" encoder --scheme 1 --row 1 --input 1001 >"$scratch/trace.md" 2>&1 &&
    grep -q '^| 7 *| OOC *| ·000 *| ···· *| 0111001 *|$' "$scratch/trace.md"; then
    pass "pcktrace traces from the installed bin/"
else
    cat "$scratch/trace.md" >&2
    fail "installed pcktrace did not print the expected table"
fi
# --version of the tool and of both trainers: the package's version, then the copyright of
# LICENSE and the licence, without a display; --help ends with where to report problems.
copyright_line=$(grep -m 1 '^Copyright (c) ' "$source/LICENSE")
for program in pcktrace $programs; do
    answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        "$prefix/bin/$program" --version 2>&1) || true
    if [ "$(sed -n 1p <<<"$answer")" = "$program (pck-trainers) $upstream_version" ] &&
        [ "$(sed -n 2p <<<"$answer")" = "$copyright_line" ] &&
        [ "$(sed -n 3p <<<"$answer")" = "Licence: MIT <https://opensource.org/licenses/MIT>" ]; then
        pass "$program --version: $(head -n 1 <<<"$answer"), its copyright and licence"
    else
        fail "$program --version answered '$answer', expected '$program (pck-trainers) $upstream_version', '$copyright_line' and the licence"
    fi
    last=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        "$prefix/bin/$program" --help 2>&1 | tail -n 1) || true
    case "$last" in
        "Report problems at https://"*) pass "$program --help ends with: $last" ;;
        *) fail "$program --help ends with '$last', not with where to report problems" ;;
    esac
done
# An exercise sheet in HTML finds the circuit pictures drawn for print, installed with the
# help's: the two circuits of the sheet, each carried once.
if "$prefix/bin/pcktrace" exercise --count 2 --seed 1 --format html >"$scratch/sheet.html" \
    2>"$scratch/sheet.log" && [ "$(grep -c 'href="data:image/png;base64,iVBORw0KGgo' "$scratch/sheet.html")" = 2 ]; then
    pass "pcktrace exercise --format html carries the installed print pictures"
else
    cat "$scratch/sheet.log" >&2
    fail "pcktrace exercise --format html from the installed tree"
fi
if command -v groff >/dev/null && [ -f "$prefix/share/man/man1/pcktrace.1.gz" ]; then
    for page in "$prefix"/share/man/man1/*.1.gz; do
        out=$(gzip -dc "$page" | groff -k -man -Tutf8 -ww -z 2>&1) && [ -z "$out" ] &&
            pass "$(basename "$page") formats without warnings" ||
            fail "$(basename "$page"): $out"
    done
fi

# --- Help from the installed layout. The trainers look for 1.HLP next to themselves, then
# in bin/../share/pck-trainers, then in the data folder they were built for (which is not
# this scratch root). help_tests, placed into the unpacked bin/ beside the trainers, opens
# the help through the same platform code and must land on the installed copy at "beg".
if [ -n "$help_tests" ]; then
    cp "$help_tests" "$prefix/bin/help_tests"
    if QT_QPA_PLATFORM=offscreen PCK_HELP_FILE="$prefix/share/pck-trainers/1.HLP" \
        "$prefix/bin/help_tests" --gtest_color=no >"$scratch/help_tests.log" 2>&1; then
        pass "help viewer opens the installed 1.HLP at beg; every link resolves"
    else
        cat "$scratch/help_tests.log" >&2
        fail "help from the installed tree"
    fi
    rm -f "$prefix/bin/help_tests"
fi

# --- Each trainer starts from the unpacked bin/ and keeps its main window up. A program that
# cannot load Qt, its platform plugin or its windows ends at once; one that a sanitizer
# stops ends too and says so on stderr.
alive_seconds=3
# keeps_running NAME PROGRAM [ARGS...]: starts the program (with the environment exported
# for it) in its own runtime folder, so that nothing of the desktop session is touched, and
# says whether it keeps running for alive_seconds; then ends it.
keeps_running() {
    local name=$1 log="$scratch/$1.log" runtime="$scratch/runtime-$1" pid ended="" status=0
    shift
    mkdir -p "$runtime"
    chmod 700 "$runtime"
    (cd "$scratch" && XDG_RUNTIME_DIR="$runtime" exec "$@" >"$log" 2>&1) &
    pid=$!
    for _ in $(seq 1 $((alive_seconds * 10))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            ended=yes
            break
        fi
        sleep 0.1
    done
    if [ -n "$ended" ]; then
        wait "$pid" || status=$?
        cat "$log" >&2
        echo "$name ended by itself (status $status) within ${alive_seconds}s" >&2
        return 1
    fi
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if grep -q -E 'AddressSanitizer|runtime error:|LeakSanitizer' "$log"; then
        cat "$log" >&2
        echo "$name: sanitizer report" >&2
        return 1
    fi
    return 0
}
for program in $programs; do
    QT_QPA_PLATFORM=offscreen keeps_running "$program" "$prefix/bin/$program" &&
        pass "$program started from the installed bin/ and showed its window for ${alive_seconds}s" ||
        fail "$program did not keep running from the installed bin/"
done

# --- Qt's own translations are only recommended: without them (a qt.conf beside the
# programs sends Qt to an empty folder for them) each trainer runs in Russian all the same.
if command -v qtpaths6 >/dev/null; then
    mkdir -p "$scratch/no-translations"
    printf '[Paths]\nPrefix=/usr\nPlugins=%s\nTranslations=%s\n' \
        "$(qtpaths6 --query QT_INSTALL_PLUGINS)" "$scratch/no-translations" >"$prefix/bin/qt.conf"
    for program in $programs; do
        QT_QPA_PLATFORM=offscreen LANG=ru_RU.UTF-8 keeps_running "$program-untranslated" \
            "$prefix/bin/$program" --lang ru &&
            pass "$program runs without Qt's translations" ||
            fail "$program does not run without Qt's translations"
    done
    rm -f "$prefix/bin/qt.conf"
else
    echo "skip: qtpaths6 is not installed (Qt's translations left where they are)"
fi

# --- On an X server of the test's own, every window of each trainer carries the class its
# desktop entry names (StartupWMClass: docks and task bars join the windows to the
# launcher) and the icon the package installs into the icon theme, with its large sizes
# (the icon drawn into the program has none past 48 px).
if command -v Xvfb >/dev/null && command -v xprop >/dev/null && command -v xwininfo >/dev/null; then
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/xvfb.display" \
        2>"$scratch/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 1 100); do
        [ -s "$scratch/xvfb.display" ] && break
        sleep 0.1
    done
    display=":$(head -n 1 "$scratch/xvfb.display")"
    # The sizes of the icons a window carries (_NET_WM_ICON: width, height, its pixels, ...).
    icon_sizes() {
        xprop -display "$display" -id "$1" -notype 32c _NET_WM_ICON 2>/dev/null |
            sed -n 's/^_NET_WM_ICON = //p' | tr -d ' ' | tr ',' '\n' |
            awk 'NR == next_at { w = $1 } NR == next_at + 1 { print w "x" $1; next_at += 2 + w * $1 }
                 BEGIN { next_at = 1 }'
    }
    for program in $programs; do
        desktop="$prefix/share/applications/io.github.pck_trainers.$program.desktop"
        wanted=$(sed -n 's/^StartupWMClass=//p' "$desktop")
        log="$scratch/$program-x11.log"
        runtime="$scratch/runtime-$program-x11"
        mkdir -p "$runtime"
        chmod 700 "$runtime"
        (cd "$scratch" && DISPLAY="$display" XDG_RUNTIME_DIR="$runtime" \
            XDG_DATA_DIRS="$prefix/share:/usr/local/share:/usr/share" exec "$prefix/bin/$program" \
            >"$log" 2>&1) &
        pid=$!
        windows=""
        for _ in $(seq 1 100); do
            for window in $(xwininfo -display "$display" -root -tree 2>/dev/null |
                sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
                if xprop -display "$display" -id "$window" _NET_WM_PID 2>/dev/null |
                    grep -q "= $pid\$"; then
                    windows+=" $window"
                fi
            done
            [ -n "$windows" ] && break
            sleep 0.1
        done
        sleep 1  # the windows made right after the first
        windows=""
        for window in $(xwininfo -display "$display" -root -tree 2>/dev/null |
            sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
            if xprop -display "$display" -id "$window" _NET_WM_PID 2>/dev/null | grep -q "= $pid\$" &&
                xprop -display "$display" -id "$window" WM_CLASS 2>/dev/null | grep -q '='; then
                windows+=" $window"
            fi
        done
        if [ -z "$windows" ]; then
            cat "$log" >&2
            fail "$program showed no window on the X server"
        else
            classes="" icons_ok=yes
            for window in $windows; do
                classes+=" $(xprop -display "$display" -id "$window" WM_CLASS |
                    sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')"
                icon_sizes "$window" | grep -qx 256x256 || icons_ok=""
            done
            [ -z "$(tr ' ' '\n' <<<"$classes" | grep -v -x -e "$wanted" -e '')" ] &&
                pass "every window of $program has the class $wanted of its desktop entry" ||
                fail "$program's windows have the classes$classes, its desktop entry names $wanted"
            [ -n "$icons_ok" ] &&
                pass "every window of $program shows the installed icon (up to 256 px)" ||
                fail "a window of $program does not show the icon installed into the icon theme"
        fi
        kill -TERM "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    kill -TERM "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
else
    echo "skip: Xvfb or x11-utils (xprop, xwininfo) is not installed"
fi

if [ "$failures" -ne 0 ]; then
    echo "install test: $failures failure(s)" >&2
    exit 1
fi
echo "install test: all checks passed"
