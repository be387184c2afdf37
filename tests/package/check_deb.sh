#!/usr/bin/env bash
# Checks a built Debian package without installing it:
#
#   tests/package/check_deb.sh build/quorvel-basic_<version>_<arch>.deb
#
# - every file the package must hold is in it, nothing lies outside /usr,
#   and QVLBWS is a link to QVLBasic;
# - its Depends line names the libraries the programs need;
# - from the extracted package: qvl --help runs, the manual pages format
#   without warnings and name every command and option the programs' help
#   texts name, the bash completion offers them too, the icons have their
#   sizes, and the menu entry starts the launcher and passes
#   desktop-file-validate (when installed).
set -uo pipefail

deb=${1:?usage: check_deb.sh PACKAGE.deb}
[ -f "$deb" ] || { echo "check_deb: no such package: $deb" >&2; exit 2; }

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

expected=(
    ./usr/bin/QVLBasic
    ./usr/bin/QVLBWS
    ./usr/bin/qvl
    ./usr/bin/qvlstation
    ./usr/share/applications/quorvel-basic.desktop
    ./usr/share/pixmaps/quorvel-basic.png
    ./usr/share/man/man1/qvl.1.gz
    ./usr/share/man/man1/qvlstation.1.gz
    ./usr/share/man/man1/QVLBasic.1.gz
    ./usr/share/man/man1/QVLBWS.1.gz
    ./usr/share/bash-completion/completions/qvl
    ./usr/share/doc/quorvel-basic/copyright
    ./usr/share/doc/quorvel-basic/changelog.Debian.gz
    ./usr/share/quorvel-basic/sounds/TCSound1.wav
    ./usr/share/quorvel-basic/sounds/Bulletin.wav
    ./usr/share/quorvel-basic/sounds/Message.wav
    ./usr/share/quorvel-basic/sounds/MgrMessage.wav
    ./usr/share/quorvel-basic/sounds/notify.wav
    ./usr/share/quorvel-basic/alarms/Bell.wav
    ./usr/share/quorvel-basic/alarms/Buzzer.wav
    ./usr/share/quorvel-basic/alarms/Chime.wav
    ./usr/share/quorvel-basic/QVLBasicGuide.pdf
)
icon_sizes=(16 22 24 32 48 64 128 256)
for n in "${icon_sizes[@]}"; do
    expected+=("./usr/share/icons/hicolor/${n}x${n}/apps/quorvel-basic.png")
done

# ---- The file list ---------------------------------------------------------

listing=$(dpkg-deb -c "$deb") || { echo "check_deb: dpkg-deb cannot read $deb" >&2; exit 2; }
# "perms owner size date time path[ -> target]"
paths=$(awk '{ p = $6; for (i = 7; i <= NF; i++) p = p " " $i; sub(/ -> .*/, "", p); print p }' <<<"$listing")
for f in "${expected[@]}"; do
    [[ $f == \#* ]] && continue
    grep -qxF -- "$f" <<<"$paths" || fail "missing from the package: $f"
done
grep -qE '^l.* \./usr/bin/QVLBWS -> QVLBasic$' <<<"$listing" || fail "./usr/bin/QVLBWS is not a link to QVLBasic"
outside=$(grep -vE '^\./$|^\./usr(/|$)' <<<"$paths")
[ -z "$outside" ] || fail "files outside /usr: $outside"
grep -q '^\./usr/local' <<<"$paths" && fail "files under /usr/local (the build's install prefix is not /usr)"

# ---- Control fields --------------------------------------------------------

info=$(dpkg-deb -I "$deb")
depends=$(grep -E '^ Depends:' <<<"$info")
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 libqt6network6 libqt6printsupport6 \
    'libsodium[0-9]+' 'libcurl[0-9]+' 'libfmt[0-9]+' xdg-utils; do
    grep -qE "[ ,]${lib}( |,|$)" <<<"$depends" || fail "Depends does not name $lib: $depends"
done
grep -qE '^ Package: quorvel-basic$' <<<"$info" || fail "the package is not named quorvel-basic"
grep -qE "^ Architecture: $(dpkg --print-architecture)$" <<<"$info" || fail "the architecture is not this machine's"

# ---- The extracted package -------------------------------------------------

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root" || { echo "check_deb: cannot extract $deb" >&2; exit 2; }
bin=$root/usr/bin
man1=$root/usr/share/man/man1
export QT_QPA_PLATFORM=offscreen HOME=$root/home XDG_CONFIG_HOME=$root/home/.config
mkdir -p "$HOME"

main_help=$("$bin/qvl" --help) || fail "qvl --help failed"
grep -q '^Usage: qvl' <<<"$main_help" || fail "qvl --help prints no usage"

# Each manual page formats without warnings; its text, for the checks below.
render() { LC_ALL=C MANWIDTH=250 man -l "$1" 2>/dev/null | col -b | tr -s ' \t' '  '; }
for page in "$man1"/qvl.1.gz "$man1"/qvlstation.1.gz "$man1"/QVLBasic.1.gz; do
    [ -f "$page" ] || continue
    warnings=$(LC_ALL=C MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man -l $(basename "$page"): $warnings"
done
qvl_page=$(render "$man1/qvl.1.gz")
station_page=$(render "$man1/qvlstation.1.gz")

# The completion, asked as bash asks it: the words of a command line, the
# last one being completed.
# shellcheck source=/dev/null
source "$root/usr/share/bash-completion/completions/qvl"
complete_line() {
    local line=$1
    read -r -a COMP_WORDS <<<"$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _qvl 2>/dev/null
    [ "${#COMPREPLY[@]}" -eq 0 ] || printf '%s\n' "${COMPREPLY[@]}"
}
options_of() { grep -oE -- '--[a-z][a-z0-9-]*' | grep -vxE -- '--help' | sort -u; }

# The commands of `qvl --help`: "  card show FILE", "  card close|reopen|delete",
# "  timesheet --from D", "  check      report ..." (the text after two blanks
# describes the command); a command may have several lines.
declare -A forms_of=()
while read -r cmd subs; do
    forms_of[$cmd]+="${subs:-.}|"
done < <(sed -n '/^Commands:/,/^$/p' <<<"$main_help" | grep -E '^  [a-z]' |
    sed -E 's/^  //; s/  .*//' | awk '{ print $1, ($2 ~ /^[a-z][a-z|-]*$/) ? $2 : "" }')
[ "${#forms_of[@]}" -gt 0 ] || fail "no commands found in qvl --help"
offered_commands=$(complete_line "qvl ")
for cmd in "${!forms_of[@]}"; do
    grep -qxF -- "$cmd" <<<"$offered_commands" || fail "completion does not offer the command $cmd"
    # The options of all forms of a command, as some forms share one help text.
    help_options=""
    offered_options=$(complete_line "qvl $cmd --")
    offered_subs=$(complete_line "qvl $cmd ")
    # Subcommands the command's own help names besides those of the list.
    for sub in $("$bin/qvl" "$cmd" --help 2>/dev/null | grep -oE "qvl $cmd [a-z][a-z|-]*" | cut -d' ' -f3); do
        forms_of[$cmd]+="$sub|"
    done
    IFS='|' read -r -a forms <<<"${forms_of[$cmd]}"
    for sub in "${forms[@]}"; do
        [ "$sub" = . ] && sub=""
        if [ -n "$sub" ]; then
            grep -qF "qvl $cmd $sub" <<<"$qvl_page" || fail "qvl.1 does not describe qvl $cmd $sub"
            grep -qxF -- "$sub" <<<"$offered_subs" || fail "completion does not offer qvl $cmd $sub"
        else
            grep -qF "qvl $cmd" <<<"$qvl_page" || fail "qvl.1 does not describe qvl $cmd"
        fi
        # shellcheck disable=SC2086 # no subcommand is no word at all
        help_options+=$'\n'$("$bin/qvl" "$cmd" $sub --help 2>/dev/null | options_of)
        offered_options+=$'\n'$(complete_line "qvl $cmd ${sub:+$sub }--")
    done
    for opt in $(sort -u <<<"$help_options"); do
        grep -qF -- "$opt" <<<"$qvl_page" || fail "qvl.1 does not name $opt of qvl $cmd"
        grep -qxF -- "$opt" <<<"$offered_options" || fail "completion does not offer $opt of qvl $cmd"
    done
done
for opt in $(options_of <<<"$main_help"); do
    grep -qF -- "$opt" <<<"$qvl_page" || fail "qvl.1 does not name the option $opt"
done

# Completion of values: fixed lists are offered, numbers are not.
check_completion() {
    local line=$1 want=$2 got
    got=$(complete_line "$line" | tr '\n' ' ')
    [ "$got" = "$want" ] || fail "completion of '$line': got '$got', expected '$want'"
}
mkdir -p "$root/folder/QVLCards/AnnBSmith12"
touch "$root/folder/QVLCards/AnnBSmith12/01-04-2027 - 01-10-2027.Crd"
check_completion "qvl card create --kind 2" "2week 2day "
check_completion "qvl card create --employee " ""
check_completion "qvl demo --employees " ""
check_completion "qvl timesheet --basis s" "sun sat "
check_completion "qvl --folder $root/folder card show QVL" "QVLCards/ "
check_completion "qvl --folder $root/folder card close QVLCards/AnnBSmith12/0" \
    "QVLCards/AnnBSmith12/01-04-2027 - 01-10-2027.Crd "
check_completion "qvl --date-order 2 car" "card card-settings "

# qvlstation: every command and option of its usage is in its manual page.
station_help=$("$bin/qvlstation" --help 2>&1) || fail "qvlstation --help failed"
for word in $(grep -E 'qvlstation ' <<<"$station_help" | sed -E 's/.*qvlstation //' | tr ' |[]' '\n\n\n\n' |
    grep -E '^(--)?[a-z][a-z-]*$' | sort -u); do
    grep -qE -- "(^|[^a-z-])${word}([^a-z-]|$)" <<<"$station_page" || fail "qvlstation.1 does not name $word"
done

# Icons of the sizes their folders name (the width and height of the PNG header).
for n in "${icon_sizes[@]}"; do
    png=$root/usr/share/icons/hicolor/${n}x${n}/apps/quorvel-basic.png
    [ -f "$png" ] || continue
    size=$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
    [ "$size" = "$n $n" ] || fail "the ${n}x${n} icon is $size"
done

desktop=$root/usr/share/applications/quorvel-basic.desktop
if [ -f "$desktop" ]; then
    for line in 'Name=Quorvel Basic' 'Exec=QVLBasic --remembered-folder' 'Icon=quorvel-basic' 'Categories=Office;'; do
        grep -qxF -- "$line" "$desktop" || fail "the menu entry lacks '$line'"
    done
    if command -v desktop-file-validate >/dev/null; then
        problems=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $problems"
        [ -z "$problems" ] || fail "desktop-file-validate: $problems"
    fi
fi

if [ "$failures" -gt 0 ]; then
    echo "check_deb: $failures problem(s) in $deb" >&2
    exit 1
fi
echo "check_deb: $deb is complete ($(wc -l <<<"$paths") entries)"
