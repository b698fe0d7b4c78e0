#!/bin/sh
# Writes base/case_fold_table.inc, the table base::foldCase folds names by:
# the common (C) and full (F) mappings of Unicode's CaseFolding.txt, as
# Debian's unicode-data package installs it. Run from the project's root
# after a new Unicode version, and commit the table it writes:
#   tools/make_case_fold_table.sh [/usr/share/unicode/CaseFolding.txt]
set -eu
source=${1:-/usr/share/unicode/CaseFolding.txt}
out=base/case_fold_table.inc
version=$(sed -n '1s/^# CaseFolding-\(.*\)\.txt.*/\1/p' "$source")
{
    echo "// Made by tools/make_case_fold_table.sh from CaseFolding.txt $version: the"
    echo "// common (C) and full (F) case folding of every code point that has one, in"
    echo "// order of the code point folded. Do not edit by hand."
    awk -F'; ' '
        /^[0-9A-F]/ && ($2 == "C" || $2 == "F") {
            n = split($3, to, " ")
            line = sprintf("{0x%s, {", $1)
            for (i = 1; i <= n; ++i) line = line sprintf("%s0x%s", i > 1 ? ", " : "", to[i])
            print line "}},"
        }' "$source"
} >"$out"
echo "$out: $(grep -c '^{' "$out") foldings of Unicode $version"
