# shellcheck shell=bash
# Shared by scripts/test, run, bench, release and release-check, and by the high-DPI test's
# tests/e2e/run-high-dpi.sh: source it, do not run it.
# Safe under `set -euo pipefail`. Whatever a function here starts in the background is
# stopped again when the shell (or subshell) that started it exits, on success, on
# failure and on Ctrl-C alike: a stray Xvfb or wineserver that still holds the job's
# output pipe makes CI wait forever.

ZED_REPO="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Debian packages, by what needs them: each command installs only what it uses. They are
# read by the scripts that source this file, which shellcheck does not see from here.
# shellcheck disable=SC2034
{
# Building both trees (the CMake project adds GoogleTest and CLI11 to every tree); python3
# and CLDR's data make the catalogs of texts/ into C++.
ZED_BUILD_PACKAGES=(cmake make g++ g++-mingw-w64-x86-64-posix googletest libcli11-dev python3
  unicode-cldr-core)
# Running the Windows programs under wine on a private display, and its screenshot.
ZED_RUN_PACKAGES=(wine wine64 fonts-wine xvfb x11-utils xdotool imagemagick)
# The test steps beyond building and running: format, sanitizers, valgrind, fuzzing, packaging;
# the card images of zedcfg's label tests. The fuzzers also need clang's runtime, whose package
# depends on the clang installed: see zed_clang_runtime_package.
ZED_TEST_PACKAGES=(clang-format clang valgrind dpkg-dev shellcheck lintian dosfstools exfatprogs strace)
# Packing a release (cpack's package needs dpkg-shlibdeps) and reading its files back.
ZED_RELEASE_PACKAGES=(dpkg-dev zip unzip)
# The page: the core as WebAssembly and node for the build's own tools; for its tests the
# browsers they drive (firefox for the path without the folder API, WebKitGTK's driver and
# browser for Safari's engine, on a private display) and fonts for their text, Chinese,
# Japanese and Korean too.
# npm comes with some builds of nodejs; where it does not, it is a package of its own
# (ZED_WEB_NPM_PACKAGE). esbuild bundles and minifies the page's script; binaryen's wasm-as
# assembles the small module that reads the core's bytes.
ZED_WEB_BUILD_PACKAGES=(emscripten nodejs esbuild python3 unicode-cldr-core pngquant binaryen)
ZED_WEB_PACKAGES=("${ZED_WEB_BUILD_PACKAGES[@]}" chromium firefox-esr webkit2gtk-driver xvfb
  x11-utils fonts-dejavu-core fonts-wqy-microhei)
ZED_WEB_NPM_PACKAGE=npm
# The cards step: Debian's kernel under qemu, its initramfs of busybox, the card images made
# and read on the host.
ZED_CARDS_PACKAGES=(qemu-system-x86 linux-image-amd64 busybox-static cpio dmsetup dosfstools
  exfatprogs mtools jq)
}

# The virtual desktop of a test prefix; the same size as the Xvfb screen, so that windows
# scaled for a high DPI still fit. Empty: no virtual desktop.
ZED_WINE_DESKTOP=2560x1600
ZED_SCREEN=2560x1600x24

zed_log() { printf '==> %s\n' "$*" >&2; }
zed_die() {
  printf 'error: %s\n' "$*" >&2
  exit 1
}

# ---------------------------------------------------------------------------------------
# Stopping what we started

# Each clean-up is a command and its arguments, words as they were given, never text run again
# through the shell: all their words in one list, and where each command starts in it and how
# many words it has in another.
_zed_cleanup_words=()
_zed_cleanup_commands=()
_zed_cleanup_owner=""

_zed_run_cleanups() {
  local i start count
  for ((i = ${#_zed_cleanup_commands[@]} - 1; i >= 0; i--)); do
    read -r start count <<<"${_zed_cleanup_commands[i]}"
    "${_zed_cleanup_words[@]:start:count}" || true
  done
  _zed_cleanup_words=()
  _zed_cleanup_commands=()
}

# zed_defer COMMAND [ARG...]: run it when this shell exits, the last registered first; the
# arguments reach it as they are, whatever they hold. A subshell inherits the list but not the
# trap, so it starts a list and a trap of its own instead of running its parent's clean-ups.
zed_defer() {
  [[ $# -gt 0 ]] || zed_die "zed_defer: no command"
  if [[ "$_zed_cleanup_owner" != "$BASHPID" ]]; then
    _zed_cleanup_words=()
    _zed_cleanup_commands=()
    _zed_cleanup_owner="$BASHPID"
    trap _zed_run_cleanups EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    trap 'exit 129' HUP
  fi
  _zed_cleanup_commands+=("${#_zed_cleanup_words[@]} $#")
  _zed_cleanup_words+=("$@")
}

# ---------------------------------------------------------------------------------------
# Packages

_zed_apt_updated=""

_zed_as_root() {
  if [[ $EUID -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

# On a fresh desktop the system's own updates hold the package manager's lock for minutes at
# first boot: apt-get waits for it (up to ZED_APT_LOCK_WAIT seconds) instead of failing at once.
_zed_apt() {
  local log
  log="$(mktemp)"
  if ! _zed_as_root env DEBIAN_FRONTEND=noninteractive apt-get -q -y \
    -o Dpkg::Use-Pty=0 -o DPkg::Lock::Timeout="${ZED_APT_LOCK_WAIT:-900}" "$@" \
    </dev/null >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    zed_die "apt-get $1 failed"
  fi
  rm -f "$log"
}

# zed_ensure_packages PKG...: install those not installed yet.
zed_ensure_packages() {
  local pkgs=("$@") missing=() installed p
  [[ ${#pkgs[@]} -gt 0 ]] || return 0
  # One query for all; a package dpkg has never heard of is simply absent from the answer.
  installed=" $(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${pkgs[@]}" 2>/dev/null |
    awk '$1 == "ii" { printf "%s ", $2 }') " || true
  for p in "${pkgs[@]}"; do
    [[ "$installed" == *" ${p%:*} "* ]] || missing+=("$p")
  done
  [[ ${#missing[@]} -eq 0 ]] && return 0
  zed_log "installing ${missing[*]}"
  local t0=$SECONDS
  if [[ -z "$_zed_apt_updated" ]]; then
    _zed_apt update
    _zed_apt_updated=1
  fi
  _zed_apt install "${missing[@]}"
  zed_log "installed in $((SECONDS - t0)) s"
}

# zed_clang_runtime_package: the package of the installed clang's runtime (libFuzzer and the
# sanitizers), which carries clang's major version: a runtime of another version does not
# link with it.
zed_clang_runtime_package() {
  local version
  version="$(clang++ -dumpversion 2>/dev/null)" || zed_die "clang++ is not installed"
  [[ "$version" =~ ^[0-9]+ ]] || zed_die "clang++ -dumpversion gave no version: $version"
  printf 'libclang-rt-%s-dev\n' "${BASH_REMATCH[0]}"
}

# ---------------------------------------------------------------------------------------
# Building

# zed_build PRESET [TARGET...]: configure (cheap when nothing changed) and build.
zed_build() {
  local preset="$1"
  shift
  local targets=()
  if [[ $# -gt 0 ]]; then targets=(--target "$@"); fi
  # Chained, not left to `set -e`: bench and the desktop keeper call this under `||`, where
  # bash ignores `set -e`, and a failed configure must not go on to a build.
  (cd "$ZED_REPO" && cmake --preset "$preset" --log-level=NOTICE &&
    cmake --build --preset "$preset" -j 2 "${targets[@]}")
}

# zed_project_version TREE: the CMake project's version, as the configured build TREE has it.
zed_project_version() {
  sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"
}

# ---------------------------------------------------------------------------------------
# Wine

# zed_wine_env: the environment of every wine call of ours. The prefix is ours alone
# (ZED_WINEPREFIX picks another): a caller's WINEPREFIX is not reused, since a test
# prefix gets settings nobody wants in a prefix of their own.
zed_wine_env() {
  export WINEPREFIX="${ZED_WINEPREFIX:-$ZED_REPO/build/wineprefix}"
  export WINEARCH=win64
  export WINEDEBUG=-all
  # No Mono or Gecko installers, and no menu entries or file associations in $HOME.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  # Wine takes the ANSI code page from the locale; the C runtime misreads a Unix TZ.
  export LANG=C.UTF-8
  unset LC_ALL TZ
}

# _zed_prefix_drives DIR: two drives for the tests of zedcfg's cards, each a folder of the
# prefix: R:, a card (removable, labelled "ZED"), and S:, a fixed disk. Wine's mount manager
# reads their types from the registry when the server starts, for the links there then.
_zed_prefix_drives() {
  local dir="$1" kind letter
  for kind in removable:r fixed:s; do
    letter="${kind#*:}"
    kind="${kind%:*}"
    mkdir -p "$dir/zed-drives/$kind" "$dir/dosdevices"
    ln -sfn "../zed-drives/$kind" "$dir/dosdevices/$letter:"
  done
  printf 'ZED\n' >"$dir/zed-drives/removable/.windows-label"
}

# The registry settings of a prefix, imported in one regedit run (one wine start rather
# than one per value). Wine 8 reads LogPixels from HKCU first and falls back to HKLM:
# both are set so that neither can disagree.
_zed_prefix_reg() {
  local dpi="$1" desktop="$2"
  printf 'REGEDIT4\n\n'
  printf '[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]\n"ShowCrashDialog"=dword:00000000\n\n'
  if [[ -n "$desktop" ]]; then
    printf '[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]\n"Desktop"="Default"\n\n'
    printf '[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]\n"Default"="%s"\n\n' "$desktop"
  else
    printf '[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]\n"Desktop"=-\n\n'
  fi
  # The drives of _zed_prefix_drives: R: removable, as wine calls a floppy, S: a fixed disk.
  printf '[HKEY_LOCAL_MACHINE\\Software\\Wine\\Drives]\n"r:"="floppy"\n"s:"="hd"\n\n'
  if [[ -n "$dpi" ]]; then
    local hex
    hex="$(printf '%08x' "$dpi")"
    printf '[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n"LogPixels"=dword:%s\n\n' "$hex"
    printf '[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Hardware Profiles\\Current\\Software\\Fonts]\n"LogPixels"=dword:%s\n\n' "$hex"
  fi
}

_zed_wineserver_wait() {
  # A persistent server never ends by itself: bound the wait rather than hang.
  timeout 300 env WINEPREFIX="$1" wineserver -w ||
    zed_die "the wineserver of $1 did not end; is a persistent one running there?"
}

# zed_wine_prefix DIR [DPI]: a prefix ready for our programs: wine's own fonts installed
# (otherwise every face falls back to a wider one), no crash dialog (it would hang a
# crashing test), the virtual desktop of ZED_WINE_DESKTOP, and LogPixels = DPI when given.
# Creates the prefix, or brings it up to the installed wine, or only changes its settings,
# as needed; a marker makes the call cost nothing when all is in place. Call it before
# starting a persistent wineserver for DIR: the registry is read when a server starts.
zed_wine_prefix() {
  local dir="$1" dpi="${2:-}"
  [[ -z "$dpi" || "$dpi" =~ ^[0-9]+$ ]] || zed_die "zed_wine_prefix: DPI must be a number: $dpi"
  zed_wine_env
  local reg version settings marker="$dir/.zed-prefix" had_version="" had_settings=""
  reg="$(_zed_prefix_reg "$dpi" "$ZED_WINE_DESKTOP")"
  version="$(wine --version 2>/dev/null)"
  settings="$(printf '%s\n' "$reg" | sha256sum | cut -c1-16)"
  if [[ -f "$marker" ]]; then
    { read -r had_version && read -r had_settings; } <"$marker" || true
  fi
  if [[ "$had_version" == "$version" && "$had_settings" == "$settings" ]]; then
    _zed_prefix_drives "$dir"
    return 0
  fi

  if [[ -n "$ZED_WINESERVER_UP" && "$dir" -ef "$WINEPREFIX" ]]; then
    zed_die "zed_wine_prefix $dir: its wineserver is already running"
  fi
  local t0=$SECONDS
  rm -f "$marker"
  if [[ ! -f "$dir/system.reg" || "$had_version" != "$version" ]]; then
    if [[ -f "$dir/system.reg" ]]; then
      zed_log "updating wine prefix $dir to $version"
    else
      zed_log "creating wine prefix $dir"
    fi
    mkdir -p "$dir"
    # wineboot -i creates a prefix, and brings an existing one up to the installed wine.
    WINEPREFIX="$dir" wineboot -i </dev/null >/dev/null 2>&1
    _zed_wineserver_wait "$dir"
  else
    zed_log "changing the settings of wine prefix $dir"
  fi
  mkdir -p "$dir/drive_c/windows/Fonts"
  cp -f /usr/share/wine/fonts/* "$dir/drive_c/windows/Fonts/"
  printf '%s\n' "$reg" >"$dir/drive_c/zed-settings.reg"
  WINEPREFIX="$dir" wine regedit /S 'C:\zed-settings.reg' </dev/null >/dev/null 2>&1
  _zed_wineserver_wait "$dir"
  rm -f "$dir/drive_c/zed-settings.reg"
  grep -q '^"ShowCrashDialog"=dword:00000000' "$dir/user.reg" ||
    zed_die "the settings did not reach the registry of $dir"
  _zed_prefix_drives "$dir"
  printf '%s\n%s\n' "$version" "$settings" >"$marker"
  zed_log "wine prefix ready in $((SECONDS - t0)) s"
}

# ---------------------------------------------------------------------------------------
# A private X display

ZED_XVFB_PID=""

# zed_display_ok: is there an X display at $DISPLAY that answers?
zed_display_ok() {
  [[ -n "${DISPLAY:-}" ]] && timeout 10 xdpyinfo >/dev/null 2>&1
}

# zed_xvfb_start: an Xvfb of our own on a free display; exports DISPLAY.
zed_xvfb_start() {
  [[ -z "$ZED_XVFB_PID" ]] || return 0
  local numfile log="$ZED_REPO/build/xvfb.log"
  mkdir -p "$ZED_REPO/build"
  numfile="$(mktemp)"
  # With -displayfd the server picks a free display number itself, free of races, and
  # writes it once it accepts connections.
  Xvfb -displayfd 3 -screen 0 "$ZED_SCREEN" -nolisten tcp 3>"$numfile" </dev/null >"$log" 2>&1 &
  ZED_XVFB_PID=$!
  zed_defer zed_xvfb_stop
  local i num=""
  for ((i = 0; i < 400; i++)); do
    num="$(tr -dc 0-9 <"$numfile")"
    [[ -n "$num" ]] && break
    kill -0 "$ZED_XVFB_PID" 2>/dev/null || break
    sleep 0.05
  done
  rm -f "$numfile"
  if [[ -z "$num" ]]; then
    cat "$log" >&2
    zed_die "Xvfb did not start"
  fi
  export DISPLAY=":$num"
  for ((i = 0; i < 100; i++)); do
    zed_display_ok && return 0
    sleep 0.05
  done
  zed_die "Xvfb on $DISPLAY does not answer"
}

zed_xvfb_stop() {
  [[ -n "$ZED_XVFB_PID" ]] || return 0
  kill "$ZED_XVFB_PID" 2>/dev/null || true
  wait "$ZED_XVFB_PID" 2>/dev/null || true
  ZED_XVFB_PID=""
}

# ---------------------------------------------------------------------------------------
# One wineserver for a whole run

ZED_WINESERVER_UP=""
ZED_KEEPER_PID=""

# zed_wineserver_start: a persistent wineserver for $WINEPREFIX, then a warm-up, so that
# each program after it starts in tens of milliseconds and wine's own services hold none
# of the caller's streams. Start the display first: the desktop binds to the DISPLAY it
# sees first. With a display, the virtual desktop is opened now and held open.
zed_wineserver_start() {
  [[ -z "$ZED_WINESERVER_UP" ]] || return 0
  zed_wine_env
  # The daemon returns once its socket is ready.
  wineserver -p </dev/null >/dev/null 2>&1
  ZED_WINESERVER_UP=1
  zed_defer zed_wineserver_stop
  wine cmd /c exit </dev/null >/dev/null 2>&1
  if [[ -n "${DISPLAY:-}" ]]; then _zed_desktop_keeper_start; fi
}

# The keeper is a target of the Windows tree, which the scripts build with their programs;
# it is built here only if it is missing (never while a test of that tree may be running).
_zed_desktop_keeper_start() {
  local exe="$ZED_REPO/build/windows/tools/desktop-keeper/desktop-keeper.exe"
  [[ -f "$exe" ]] || zed_build windows desktop-keeper >&2
  local ready
  ready="$(mktemp)"
  wine "$exe" </dev/null >"$ready" 2>/dev/null &
  ZED_KEEPER_PID=$!
  local i
  for ((i = 0; i < 600; i++)); do
    if [[ -s "$ready" ]]; then
      rm -f "$ready"
      return 0
    fi
    kill -0 "$ZED_KEEPER_PID" 2>/dev/null || break
    sleep 0.05
  done
  rm -f "$ready"
  zed_die "wine's virtual desktop did not open on $DISPLAY"
}

zed_wineserver_stop() {
  [[ -n "$ZED_WINESERVER_UP" ]] || return 0
  # -k returns once the server has gone; the programs it served end with it.
  wineserver -k </dev/null >/dev/null 2>&1 || true
  if [[ -n "$ZED_KEEPER_PID" ]]; then
    kill "$ZED_KEEPER_PID" 2>/dev/null || true
    wait "$ZED_KEEPER_PID" 2>/dev/null || true
    ZED_KEEPER_PID=""
  fi
  ZED_WINESERVER_UP=""
}
