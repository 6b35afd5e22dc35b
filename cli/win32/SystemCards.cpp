#include <windows.h>

#include <memory>

#include "cli/Cards.h"
#include "rtl/File.h"
#include "rtl/win32/OwnedHandle.h"
#include "rtl/win32/WideText.h"

namespace cli {

namespace {

// A drive without its medium asks the user with a box ("There is no disk in the drive")
// unless the thread says it handles such errors itself.
class NoCriticalErrorBoxes {
public:
  NoCriticalErrorBoxes() { ::SetThreadErrorMode(SEM_FAILCRITICALERRORS, &previous_); }
  ~NoCriticalErrorBoxes() { ::SetThreadErrorMode(previous_, nullptr); }
  NoCriticalErrorBoxes(const NoCriticalErrorBoxes&) = delete;
  NoCriticalErrorBoxes& operator=(const NoCriticalErrorBoxes&) = delete;

private:
  DWORD previous_ = 0;
};

struct PagesFreer {
  void operator()(void* pages) const { ::VirtualFree(pages, 0, MEM_RELEASE); }
};

// Unbuffered reads take whole sectors into memory aligned to them: pages are both, for any
// sector size up to the page's.
constexpr DWORD kPiece = 64 * 1024;

class Win32CardSystem final : public CardSystem {
public:
  // The drives of removable type that hold a medium with a file system; a reader's empty
  // slot has none.
  std::vector<Card> MountedCards() override {
    const NoCriticalErrorBoxes quiet;
    std::vector<Card> cards;
    const DWORD drives = ::GetLogicalDrives();
    for (int drive = 0; drive < 26; ++drive) {
      if ((drives & (1u << drive)) == 0)
        continue;
      const wchar_t root[] = {static_cast<wchar_t>(L'A' + drive), L':', L'\\', 0};
      if (::GetDriveTypeW(root) != DRIVE_REMOVABLE)
        continue;
      wchar_t label[MAX_PATH + 1] = {};
      wchar_t fileSystem[MAX_PATH + 1] = {};
      if (!::GetVolumeInformationW(root, label, MAX_PATH + 1, nullptr, nullptr, nullptr, fileSystem,
                                   MAX_PATH + 1))
        continue;
      Card card{rtl::Narrowed(root), rtl::Narrowed(fileSystem), 0, 0, rtl::Narrowed(label)};
      ULARGE_INTEGER available{}, total{};
      if (::GetDiskFreeSpaceExW(root, &available, &total, nullptr)) {
        card.size = total.QuadPart;
        card.free = available.QuadPart;
      }
      cards.push_back(std::move(card));
    }
    return cards;
  }

  // Unbuffered, so that every byte comes from the medium and none from the system's cache.
  std::string ReadFromMedium(const std::string& name) override {
    const rtl::OwnedHandle file(::CreateFileW(rtl::SystemPath(name).c_str(), GENERIC_READ,
                                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                              OPEN_EXISTING, FILE_FLAG_NO_BUFFERING, nullptr));
    if (!file)
      throw rtl::OpenError(name, static_cast<int>(::GetLastError()));
    // A device or a pipe of that name is no file of the card's.
    if (::GetFileType(file.Get()) != FILE_TYPE_DISK)
      throw rtl::OpenError(name, ERROR_ACCESS_DENIED);
    const std::unique_ptr<void, PagesFreer> buffer(
        ::VirtualAlloc(nullptr, kPiece, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    if (!buffer)
      throw rtl::ReadError(name, static_cast<int>(::GetLastError()));
    std::string bytes;
    // A short read is the file's end: the next would start off a sector's border.
    for (DWORD read = kPiece; read == kPiece;) {
      if (!::ReadFile(file.Get(), buffer.get(), kPiece, &read, nullptr))
        throw rtl::ReadError(name, static_cast<int>(::GetLastError()));
      bytes.append(static_cast<const char*>(buffer.get()), read);
    }
    return bytes;
  }
};

} // namespace

CardSystem& SystemCards() {
  static Win32CardSystem cards;
  return cards;
}

std::string ResolvedFolder(const std::string& folder) {
  const std::wstring path = rtl::SystemPath(folder.empty() ? std::string(".") : folder);
  const DWORD size = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (size == 0)
    return {};
  std::wstring full(size, L'\0');
  const DWORD length = ::GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size)
    return {};
  full.resize(length);
  // The long form's "\\?\" would hide the drive from the comparison with a card's "E:\".
  if (full.starts_with(L"\\\\?\\") && full.size() > 6 && full[5] == L':')
    full.erase(0, 4);
  return rtl::Narrowed(full);
}

} // namespace cli
