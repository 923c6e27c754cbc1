#!/usr/bin/env bash
# run_in_locale.sh WORK_DIR LOCALE COMMAND...
# Builds LOCALE (de_DE, say) for UTF-8 in WORK_DIR with localedef, then runs
# COMMAND with LOCPATH pointing there and LOCALE.UTF-8 as its last argument.
# Skipped (status 77) where localedef or the locale sources are missing.
set -euo pipefail
work=$1 locale=$2
shift 2
command -v localedef >/dev/null && [ -d /usr/share/i18n/locales ] || { echo "no localedef or locale sources"; exit 77; }
mkdir -p "$work"
[ -d "$work/$locale.UTF-8" ] || localedef -i "$locale" -f UTF-8 "$work/$locale.UTF-8" >/dev/null 2>&1 || {
    echo "localedef failed for $locale"
    exit 77
}
LOCPATH=$work "$@" "$locale.UTF-8"
