#!/usr/bin/env bash
# run-high-dpi.sh TEST_EXE PREFIX: runs the E2eHighDpi cases (of every program) of TEST_EXE under wine in PREFIX,
# a prefix whose LogPixels is 144 (created on first use), with a wineserver and a virtual
# desktop of its own on the caller's display. Everything it starts ends with it.
set -euo pipefail
test_exe="$1"
export ZED_WINEPREFIX="$2"
# shellcheck source=scripts/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"

zed_display_ok || zed_die "no X display at DISPLAY='${DISPLAY:-}'"
zed_wine_prefix "$ZED_WINEPREFIX" 144
zed_wineserver_start
wine "$test_exe" --gtest_filter='*E2eHighDpi.*' </dev/null
