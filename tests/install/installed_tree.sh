#!/usr/bin/env bash
# Checks of the installed program as a user gets it: a fresh prefix, no build tree on any search
# path, started from a directory that has nothing to do with it.
#
#   installed_tree.sh install  <build> <root>                 fresh install into <root>/usr
#   installed_tree.sh layout   <root> <build>                 files, launcher link, search paths
#   installed_tree.sh desktop  <root> <web> <version>         desktop entry, icons, metainfo
#   installed_tree.sh start    <root> <probe> main|error      run under Xvfb, look, close
#   installed_tree.sh package  <build> <work> <mail> <version> Debian package contents
set -u -o pipefail

APP_ID=example.varnhold.Korvina

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Every file we install, relative to the prefix; anything more is a stray install rule.
expected_files() {
    cat <<EOF
bin/korvina
lib/korvina/Korvina
lib/korvina/libbildwerk.so
lib/korvina/libmatwerk.so
lib/korvina/libtextwerk.so
share/applications/$APP_ID.desktop
share/doc/korvina/copyright
share/icons/hicolor/128x128/apps/korvina.png
share/icons/hicolor/256x256/apps/korvina.png
share/icons/hicolor/48x48/apps/korvina.png
share/metainfo/$APP_ID.metainfo.xml
EOF
}

# The loader reads an empty entry of a search path as the current directory.
check_no_empty_entry() {
    local file=$1 paths=$2
    [ -z "$paths" ] && return 0
    case ":$paths:" in
        *::*) fail "$(basename "$file") searches the current directory (empty entry): '$paths'" ;;
    esac
}

# What runs from the build tree (the program, its libraries, the tests) finds its libraries in
# its own directory and nowhere that depends on where it is started from.
cmd_build_paths() {
    local bin=$1/bin file paths
    for file in "$bin"/*; do
        [ -f "$file" ] && [ -x "$file" ] || [[ $file == *.so ]] || continue
        head -c 4 "$file" | grep -q 'ELF' || continue
        paths=$(readelf -d "$file" | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]/\2/p')
        check_no_empty_entry "$file" "$paths"
        case "$paths" in
            '' | '$ORIGIN') ;;
            *) fail "$(basename "$file") searches more than its own directory: $paths" ;;
        esac
    done
}

# The program's directory must be all the loader needs: $ORIGIN for the program, and no
# directory of the build machine anywhere.
check_search_paths() {
    local dir=$1 build=$2 file paths
    paths=$(readelf -d "$dir/Korvina" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
    [ "$paths" = '$ORIGIN' ] || fail "Korvina RUNPATH is '$paths', expected \$ORIGIN"
    for file in "$dir"/Korvina "$dir"/*.so; do
        paths=$(readelf -d "$file" | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]/\2/p')
        case ":$paths" in
            *:/*) fail "$(basename "$file") searches an absolute directory: $paths" ;;
        esac
        case "$paths" in
            *"$build"*) fail "$(basename "$file") searches the build tree: $paths" ;;
        esac
        check_no_empty_entry "$file" "$paths"
    done
    # Resolved from /, without LD_LIBRARY_PATH: both libraries come from the program's directory.
    local resolved
    resolved=$(cd / && env -u LD_LIBRARY_PATH ldd "$dir/Korvina") || fail "ldd failed"
    ! grep -q 'not found' <<<"$resolved" || fail "unresolved libraries:"$'\n'"$resolved"
    for lib in libmatwerk.so libtextwerk.so; do
        grep -q "$lib => $(realpath "$dir")/$lib " <<<"$resolved" ||
            fail "$lib not taken from the program's directory:"$'\n'"$resolved"
    done
}

cmd_install() {
    local build=$1 root=$2
    rm -rf "$root"
    cmake --install "$build" --prefix "$root/usr" >/dev/null || fail "cmake --install failed"
}

cmd_layout() {
    local prefix=$1/usr build=$2
    local present
    present=$(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
    diff <(expected_files | LC_ALL=C sort) <(echo "$present") ||
        fail "installed files differ from the expected list (< expected, > installed)"

    local link
    link=$(readlink "$prefix/bin/korvina")
    case "$link" in
        /*) fail "bin/korvina points to an absolute path: $link" ;;
    esac
    [ "$(realpath "$prefix/bin/korvina")" = "$(realpath "$prefix/lib/korvina/Korvina")" ] ||
        fail "bin/korvina does not lead to the program: $link"
    [ -x "$prefix/lib/korvina/Korvina" ] || fail "the program is not executable"

    local size description
    for size in 48 128 256; do
        description=$(file -b "$prefix/share/icons/hicolor/${size}x${size}/apps/korvina.png")
        case "$description" in
            "PNG image data, $size x $size,"*) ;;
            *) fail "icon ${size}x${size} is: $description" ;;
        esac
    done

    check_search_paths "$prefix/lib/korvina" "$build"
}

cmd_desktop() {
    local root=$1 web=${2%/} version=$3
    local prefix=$root/usr
    local entry=$prefix/share/applications/$APP_ID.desktop
    local metainfo=$prefix/share/metainfo/$APP_ID.metainfo.xml

    desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
    local program icon
    program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    [ -x "$prefix/bin/$program" ] || fail "Exec=$program is not installed in bin/"
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ -f "$prefix/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "Icon=$icon is not installed"

    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
    # Metainfo, desktop entry and icons judged together, as a software centre sees them.
    appstreamcli validate-tree --no-net "$root" || fail "appstreamcli rejects the installed tree"

    grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo" ||
        fail "the metainfo does not launch $APP_ID.desktop"
    grep -q "<release version=\"$version\"" "$metainfo" ||
        fail "the metainfo does not name release $version"
    grep -q "<image>$web/[^<]*\.png</image>" "$metainfo" ||
        fail "no screenshot on the maker's web address $web"
}

# The program's main window: titled Korvina, of class Korvina (the desktop entry's
# StartupWMClass) and mapped; Qt keeps a hidden helper window of the same title. Empty while
# there is none.
korvina_window() {
    local window
    for window in $(xwininfo -root -tree 2>/dev/null |
        awk '/"Korvina": \("[^"]*" "Korvina"\)/ { print $1 }'); do
        if xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'; then
            echo "$window"
            return
        fi
    done
}

cmd_start() {
    local root=$1 probe=$2 expected=$3
    local tree=$root
    if [ "$expected" = error ]; then
        # A copy without the picture library: the program must show its error page instead.
        tree=$(mktemp -d)
        cp -a "$root/." "$tree/"
        rm "$tree/usr/lib/korvina/libbildwerk.so"
    fi
    timeout -k 5 90 "$(dirname "$0")/../support/xvfb_run.sh" -s "-screen 0 1280x1024x24" \
        bash "$0" start-inside "$tree" "$probe" "$expected"
    local status=$?
    [ "$tree" = "$root" ] || rm -rf "$tree"
    return $status
}

cmd_start_inside() {
    local root=$1 probe=$2 expected=$3
    local log window verdict=2 probe_status tries
    # Global: the exit trap needs them after this function has returned.
    elsewhere=$(mktemp -d)
    log=$elsewhere/korvina.log
    export QT_QPA_PLATFORM=xcb
    # No session bus here. Unset, the address makes D-Bus fork a launcher from the window's
    # show; under the address sanitizer that child can inherit a locked allocator and hang, and
    # the program with it. A bus that is not there fails at once, as a missing launcher does.
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$elsewhere/no-session-bus

    cd "$elsewhere" || fail "no working directory"
    env -u LD_LIBRARY_PATH "$root/usr/bin/korvina" >"$log" 2>&1 &
    pid=$!
    trap 'kill -TERM "$pid" 2>/dev/null; rm -rf "$elsewhere"' EXIT
    show_log() { echo "--- program output:" >&2; cat "$log" >&2; }

    for ((tries = 0; tries < 100; ++tries)); do
        kill -0 $pid 2>/dev/null || { show_log; fail "the program ended before its window appeared"; }
        window=$(korvina_window)
        [ -n "$window" ] && break
        sleep 0.2
    done
    [ -n "$window" ] || { show_log; fail "no Korvina window after 20 s"; }

    # The first paint may come a moment after the window is mapped.
    for ((tries = 0; tries < 25; ++tries)); do
        "$probe" "$window"
        probe_status=$?
        if [ "$expected" = main ] && [ $probe_status -eq 0 ]; then verdict=0; break; fi
        if [ "$expected" = error ] && [ $probe_status -eq 1 ]; then verdict=0; break; fi
        sleep 0.2
    done
    [ $verdict -eq 0 ] || { show_log; fail "the window does not show the $expected page"; }
    kill -0 $pid 2>/dev/null || { show_log; fail "the program ended while showing its window"; }

    # Escape ends the program on every start page.
    timeout 10 xdotool windowfocus --sync "$window" key Escape || fail "xdotool could not send Escape"
    for ((tries = 0; tries < 50; ++tries)); do
        kill -0 $pid 2>/dev/null || break
        sleep 0.2
    done
    kill -0 $pid 2>/dev/null && { show_log; fail "the program did not end on Escape"; }
    wait $pid
    echo "program ended with status $?"
}

cmd_package() {
    local build=$1 work=$2 mail=$3 version=$4
    rm -rf "$work"
    mkdir -p "$work"
    (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >cpack.log 2>&1) ||
        { cat "$work/cpack.log" >&2; fail "cpack failed"; }
    local deb
    deb=$(ls "$work"/korvina_*.deb 2>/dev/null | head -n 1)
    [ -n "$deb" ] || fail "no package written"
    dpkg-deb -I "$deb"

    field() { dpkg-deb -f "$deb" "$1"; }
    [ "$(field Package)" = korvina ] || fail "package name $(field Package)"
    [ "$(field Version)" = "$version" ] || fail "version $(field Version), expected $version"
    [ "$(field Section)" = education ] || fail "section $(field Section)"
    [ "$(field Maintainer)" = "Varnhold Software <$mail>" ] || fail "maintainer $(field Maintainer)"
    local depends names dependency
    depends=$(field Depends)
    names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
    # The fonts and Qt's German texts by name, the libraries from dpkg-shlibdeps; our own
    # libraries travel inside.
    for dependency in fonts-dejavu-core fonts-dejavu-extra fonts-liberation2 qt6-translations-l10n \
        libc6 libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6; do
        grep -qxF "$dependency" <<<"$names" || fail "Depends lacks $dependency: $depends"
    done
    ! grep -Eq 'matwerk|textwerk|bildwerk' <<<"$depends" || fail "Depends names our own libraries"

    local unpacked=$work/unpacked
    dpkg-deb -x "$deb" "$unpacked" || fail "dpkg-deb -x failed"
    local present
    present=$(cd "$unpacked/usr" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
    diff <(expected_files | LC_ALL=C sort) <(echo "$present") ||
        fail "packaged files differ from the expected list (< expected, > packaged)"
    [ "$(readlink "$unpacked/usr/bin/korvina")" = ../lib/korvina/Korvina ] ||
        fail "usr/bin/korvina is not the relative link to the program"
    # Stripping must leave the search path alone.
    check_search_paths "$unpacked/usr/lib/korvina" "$build"
    [ -x "$unpacked/usr/lib/korvina/Korvina" ] || fail "the program is not packaged executable"
}

command=${1:-}
shift || true
case "$command" in
    install) cmd_install "$@" ;;
    layout) cmd_layout "$@" ;;
    build-paths) cmd_build_paths "$@" ;;
    desktop) cmd_desktop "$@" ;;
    start) cmd_start "$@" ;;
    start-inside) cmd_start_inside "$@" ;;
    package) cmd_package "$@" ;;
    *) fail "unknown command '$command'" ;;
esac
