// The reader of a card's label, on a volume of the fuzzer's making: the input's first 512 bytes
// are its boot sector, the rest what any read past it finds (the top folder wherever the boot
// sector puts it), so that short inputs reach every branch. A label is at most 11 characters,
// each of at most 4 bytes of UTF-8; no read goes past what the reader was given.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "Require.h"
#include "cli/linux/FatLabel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::size_t bootSize = std::min<std::size_t>(size, 512);
  const cli::Bytes boot(data, data + bootSize);
  const cli::Bytes rest(data + bootSize, data + size);
  const std::string label = cli::FatLabelOf([&](std::uint64_t offset, std::uint64_t count) {
    const cli::Bytes& part = offset == 0 ? boot : rest;
    return cli::Bytes(part.begin(),
                      part.begin() +
                          static_cast<std::ptrdiff_t>(std::min<std::uint64_t>(count, part.size())));
  });
  fuzz::Require(label.size() <= 11 * 4, "a label of at most 11 characters");
  return 0;
}
