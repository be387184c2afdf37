#!/bin/sh
# The rendered program guide: a real document (title page, contents and
# chapters), with every chapter of the Markdown and its words in the text.
#   guide_pdf_test.sh QVLBasicGuide.pdf QVLBasicGuide.md
set -eu
pdf=$1 md=$2
fail() { echo "guide_pdf_test: $*" >&2; exit 1; }

[ -s "$pdf" ] || fail "$pdf is missing or empty"
pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
[ "${pages:-0}" -gt 15 ] || fail "only ${pages:-0} pages"
text=$(pdftotext -layout "$pdf" -)
pdftotext -f 1 -l 1 "$pdf" - | grep -q "Program Guide" || fail "no title page"
echo "$text" | grep -q "Contents" || fail "no table of contents"
echo "$text" | grep -q "Page $pages" || fail "the last page has no number"

# Every chapter title of the Markdown, in the contents and as a heading.
grep '^# ' "$md" | sed 's/^# *//' | while IFS= read -r title; do
    n=$(echo "$text" | grep -cF -- "$title") || true
    [ "$n" -ge 2 ] || fail "chapter \"$title\" found $n time(s)"
done
# Text of the body came through, not just the headings.
for words in "qvl check" "QVLBWS" "Create Cards" "Manage Cards"; do
    echo "$text" | grep -qF -- "$words" || fail "\"$words\" is not in the text"
done
echo "guide: $pages pages"
