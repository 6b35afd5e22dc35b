#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "MemoryFileSystem.h"

namespace fuzz {

// A fuzz input read as one file: byte 0 picks what the entry is (mostly a file; else missing, a
// directory, or a file that cannot be opened), byte 1 seeds the read lengths (0: full reads),
// the rest is the file's content.
struct FileInput {
  MemoryFileSystem::Entry entry;
  std::uint32_t seed;
  std::string_view bytes;
};

inline FileInput ReadFileInput(const std::uint8_t* data, std::size_t size) {
  using Entry = MemoryFileSystem::Entry;
  const std::uint8_t pick = size > 0 ? data[0] : 0;
  const Entry entry = pick % 8 == 5   ? Entry::Missing
                      : pick % 8 == 6 ? Entry::Directory
                      : pick % 8 == 7 ? Entry::Unopenable
                                      : Entry::File;
  const std::size_t skip = size < 2 ? size : 2;
  return {entry, size > 1 ? data[1] : 0u,
          std::string_view(reinterpret_cast<const char*>(data) + skip, size - skip)};
}

} // namespace fuzz
