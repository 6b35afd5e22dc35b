# shellcheck shell=bash
# The card machine: Debian's kernel under qemu with a small initramfs of busybox, the drivers a
# card needs and the zedcfg under test. Sourced by tests/cards/run.

# The newest of Debian's kernels installed, unless one is named.
_cards_releases=(/lib/modules/*-amd64)
CARDS_KERNEL_RELEASE="${CARDS_KERNEL_RELEASE:-$(printf '%s\n' "${_cards_releases[@]##*/}" | sort -V | tail -n 1)}"
CARDS_KERNEL="/boot/vmlinuz-$CARDS_KERNEL_RELEASE"
CARDS_MODULES="/lib/modules/$CARDS_KERNEL_RELEASE"

# What the rows use: the disks (virtio), a USB reader and an SD slot; both FAT drivers and the
# character sets of their defaults (vfat: code page 437, ASCII and UTF-8; exfat: UTF-8); and the device
# mapper's fault target.
CARDS_DRIVERS=(virtio_pci virtio_blk vfat exfat nls_cp437 nls_ascii nls_utf8
  xhci-pci usb-storage sd_mod sdhci-pci mmc_block dm-flakey)

# cards_module_path NAME: the module's path under $CARDS_MODULES, as modules.dep spells it.
cards_module_path() {
  local pattern="${1//[-_]/[-_]}"
  sed -nE "s#^(([^:]*/)?${pattern}\.ko(\.xz|\.zst|\.gz)?):.*#\1#p" "$CARDS_MODULES/modules.dep" | head -n 1
}

# cards_module_order NAME...: the modules with all they depend on, each once, dependencies first.
cards_module_order() {
  local -A seen=()
  local order=()
  _cards_visit() {
    local path="$1" dep
    [[ -n "${seen[$path]:-}" ]] && return 0
    seen[$path]=1
    local deps=()
    read -r -a deps < <(sed -n "s#^${path}:##p" "$CARDS_MODULES/modules.dep")
    for dep in "${deps[@]}"; do _cards_visit "$dep"; done
    order+=("$path")
  }
  local name path
  for name in "$@"; do
    path="$(cards_module_path "$name")"
    # Not a module: built into the kernel.
    [[ -n "$path" ]] && _cards_visit "$path"
  done
  printf '%s\n' "${order[@]}"
}

# cards_initramfs ZEDCFG OUT OLD: the machine's archive: busybox, the drivers, zedcfg, /init,
# and the folder OLD as /old.
cards_initramfs() {
  local zedcfg="$1" out="$2" root path name
  root="$(mktemp -d)"
  mkdir -p "$root"/{bin,proc,sys,dev,mnt,modules}
  cp -r "$3" "$root/old"
  cp /bin/busybox "$root/bin/busybox"
  # dmsetup, for a card that stores other bytes than it is given, with what it links.
  mkdir -p "$root/sbin"
  cp /usr/sbin/dmsetup "$root/sbin/dmsetup"
  for path in $(ldd /usr/sbin/dmsetup | grep -o '/[^ ]*'); do
    mkdir -p "$root/$(dirname "$path")"
    cp -L "$path" "$root/$path"
  done
  cp "$zedcfg" "$root/bin/zedcfg"
  cp "$CARDS_DIR/init" "$root/init"
  chmod 755 "$root/init"
  : >"$root/modules/order"
  while IFS= read -r path; do
    # busybox insmod takes the module as it is: compressed ones are unpacked here.
    case "$path" in
    *.xz) xz -dc "$CARDS_MODULES/$path" >"$root/modules/$(basename "${path%.xz}")" ;;
    *.zst) zstd -qdc "$CARDS_MODULES/$path" >"$root/modules/$(basename "${path%.zst}")" ;;
    *.gz) gzip -dc "$CARDS_MODULES/$path" >"$root/modules/$(basename "${path%.gz}")" ;;
    *) cp "$CARDS_MODULES/$path" "$root/modules/" ;;
    esac
    name="$(basename "$path")"
    printf '%s\n' "${name%.ko*}.ko" >>"$root/modules/order"
  done < <(cards_module_order "${CARDS_DRIVERS[@]}")
  (cd "$root" && find . | cpio --quiet -o -H newc) >"$out"
  rm -rf "$root"
}

# cards_row_archive SCRIPT OUT: a second archive that holds the row's script as /row.sh; the
# kernel unpacks it over the first.
cards_row_archive() {
  local root
  root="$(mktemp -d)"
  cp "$1" "$root/row.sh"
  (cd "$root" && echo row.sh | cpio --quiet -o -H newc) >"$2"
  rm -rf "$root"
}

# cards_boot INITRD LOG DEVICE-ARGS...: one boot of the machine; it ends when the row resets it.
cards_boot() {
  local initrd="$1" log="$2"
  shift 2
  timeout 120 qemu-system-x86_64 -machine q35,accel=tcg -cpu max -m 256 -smp 1 \
    -no-reboot -display none -monitor none -serial "file:$log" \
    -kernel "$CARDS_KERNEL" -initrd "$initrd" \
    -append "console=ttyS0 panic=-1 quiet loglevel=4" "$@"
}
