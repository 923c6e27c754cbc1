#!/usr/bin/env bash
# check_locales.sh PROGRAM COUNT WORK_DIR [EMULATOR...]
# Builds two locales whose decimal point is not ".", "," (de_DE) and the
# two-byte Arabic decimal separator (ps_AF), and runs the differential
# PROGRAM over COUNT doubles in each. Skipped (status 77) where localedef or
# the locale sources are missing. A cross build names the emulator that runs
# PROGRAM.
set -euo pipefail
program=$1 count=$2 work=$3
shift 3
emulator=("$@")
command -v localedef >/dev/null && [ -d /usr/share/i18n/locales ] || { echo "no localedef or locale sources"; exit 77; }
mkdir -p "$work"
for locale in de_DE ps_AF; do
    [ -d "$work/$locale.UTF-8" ] || localedef -i "$locale" -f UTF-8 "$work/$locale.UTF-8" >/dev/null 2>&1 || {
        echo "localedef failed for $locale"
        exit 77
    }
    LOCPATH=$work "${emulator[@]}" "$program" "$count" to-nearest "$locale.UTF-8"
done
