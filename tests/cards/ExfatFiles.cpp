// Reads the top folder of an exFAT image as a camera would find it, for the card tests to judge
// what the kernel left on the card; mtools does this for FAT, and nothing in Debian does it for
// exFAT without mounting.
//
//   cards_exfat_files IMAGE        each entry of the top folder: its name, a tab, its size
//   cards_exfat_files IMAGE NAME   the bytes of that file (as far as its valid data goes)
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class Image {
public:
  explicit Image(const char* path) {
    std::ifstream in(path, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (bytes_.size() < 512 || bytes_.compare(3, 8, "EXFAT   ") != 0)
      throw std::runtime_error(std::string(path) + ": not an exFAT image");
    const unsigned sectorShift = Byte(108), clusterShift = Byte(109);
    sector_ = std::uint64_t{1} << sectorShift;
    cluster_ = sector_ << clusterShift;
    fat_ = Word(80) * sector_;
    heap_ = Word(88) * sector_;
    root_ = Word(96);
  }

  // A chain of clusters, as a file or folder without the "no FAT chain" flag keeps it.
  std::string Chain(std::uint32_t first, std::uint64_t length, bool contiguous) const {
    std::string data;
    std::uint32_t cluster = first;
    while (cluster >= 2 && cluster < 0xFFFFFFF7 && data.size() < length) {
      data += Slice(heap_ + (cluster - 2) * cluster_, cluster_);
      cluster = contiguous ? cluster + 1 : Word(fat_ + std::uint64_t{cluster} * 4);
    }
    return data.substr(0, length);
  }

  std::string RootFolder() const { return Chain(root_, UINT64_MAX, false); }

  std::uint8_t Byte(std::uint64_t at) const { return static_cast<std::uint8_t>(bytes_.at(at)); }
  std::uint32_t Word(std::uint64_t at) const {
    return std::uint32_t{Byte(at)} | std::uint32_t{Byte(at + 1)} << 8 |
           std::uint32_t{Byte(at + 2)} << 16 | std::uint32_t{Byte(at + 3)} << 24;
  }

private:
  std::string Slice(std::uint64_t at, std::uint64_t count) const {
    if (at + count > bytes_.size())
      throw std::runtime_error("cluster beyond the image");
    return bytes_.substr(at, count);
  }

  std::string bytes_;
  std::uint64_t sector_ = 0, cluster_ = 0, fat_ = 0, heap_ = 0;
  std::uint32_t root_ = 0;
};

struct Entry {
  std::string name; // as UTF-8; the test names are ASCII
  std::uint64_t size = 0;
  std::uint32_t first = 0;
  bool contiguous = false;
};

std::uint64_t Long(const std::string& s, std::size_t at) {
  std::uint64_t value = 0;
  for (std::size_t i = 8; i-- > 0;)
    value = value << 8 | static_cast<std::uint8_t>(s[at + i]);
  return value;
}

// The files and folders in use: a file entry (0x85), its stream entry (0xC0) and its name
// entries (0xC1). Deleted entries have the top bit clear and are passed over.
std::vector<Entry> Entries(const std::string& folder) {
  std::vector<Entry> entries;
  for (std::size_t at = 0; at + 32 <= folder.size(); at += 32) {
    const auto type = static_cast<std::uint8_t>(folder[at]);
    if (type == 0x00)
      break;
    if (type == 0x85) {
      entries.push_back({});
    } else if (type == 0xC0 && !entries.empty()) {
      entries.back().contiguous = (folder[at + 1] & 0x02) != 0;
      entries.back().size = Long(folder, at + 8); // the valid data length
      entries.back().first = static_cast<std::uint32_t>(Long(folder, at + 20));
    } else if (type == 0xC1 && !entries.empty()) {
      for (std::size_t i = 2; i < 32; i += 2) {
        const unsigned unit = unsigned{static_cast<std::uint8_t>(folder[at + i])} |
                              unsigned{static_cast<std::uint8_t>(folder[at + i + 1])} << 8;
        if (unit == 0)
          break;
        entries.back().name += unit < 0x80 ? static_cast<char>(unit) : '?';
      }
    }
  }
  return entries;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fputs("usage: cards_exfat_files IMAGE [NAME]\n", stderr);
    return 2;
  }
  try {
    const Image image(argv[1]);
    for (const auto& entry : Entries(image.RootFolder())) {
      if (argc == 2) {
        std::cout << entry.name << '\t' << entry.size << '\n';
      } else if (entry.name == argv[2]) {
        std::cout << image.Chain(entry.first, entry.size, entry.contiguous);
        return 0;
      }
    }
    if (argc == 3) {
      std::fprintf(stderr, "cards_exfat_files: no %s\n", argv[2]);
      return 1;
    }
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "cards_exfat_files: %s\n", failure.what());
    return 1;
  }
  return 0;
}
