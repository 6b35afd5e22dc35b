// The built ZedSetup.exe as a file: what it needs from the system it runs on.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "ZedVersion.h"
#include "e2e/Program.h"

namespace e2e {
namespace {

std::vector<char> FileContent(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  });
  return text;
}

// The headers of a 64-bit PE file, read from its bytes without loading it.
class PeFile {
public:
  explicit PeFile(std::vector<char> bytes) : bytes_(std::move(bytes)) {
    const auto* dos = At<IMAGE_DOS_HEADER>(0);
    if (!dos || dos->e_magic != IMAGE_DOS_SIGNATURE)
      return;
    nt_ = At<IMAGE_NT_HEADERS64>(static_cast<std::size_t>(dos->e_lfanew));
    if (nt_ && (nt_->Signature != IMAGE_NT_SIGNATURE ||
                nt_->OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR64_MAGIC))
      nt_ = nullptr;
  }

  bool Valid() const { return nt_ != nullptr; }
  WORD Subsystem() const { return nt_->OptionalHeader.Subsystem; }

  std::vector<std::string> ImportedLibraries() const {
    std::vector<std::string> names;
    for (const auto* import : Imports())
      names.push_back(String(import->Name));
    return names;
  }

  // The functions imported by name, as "LIBRARY!Function"; those imported by ordinal are
  // left out (the program's libraries import none that way).
  std::vector<std::string> ImportedFunctions() const {
    std::vector<std::string> functions;
    for (const auto* import : Imports()) {
      const std::string library = String(import->Name);
      const DWORD table =
          import->OriginalFirstThunk ? import->OriginalFirstThunk : import->FirstThunk;
      for (std::size_t offset = Offset(table); offset != 0; offset += sizeof(IMAGE_THUNK_DATA64)) {
        const auto* thunk = At<IMAGE_THUNK_DATA64>(offset);
        if (!thunk || thunk->u1.AddressOfData == 0)
          break;
        if (IMAGE_SNAP_BY_ORDINAL64(thunk->u1.Ordinal))
          continue;
        // IMAGE_IMPORT_BY_NAME: a two-byte hint, then the name.
        const auto name = static_cast<DWORD>(thunk->u1.AddressOfData + sizeof(WORD));
        functions.push_back(library + "!" + String(name));
      }
    }
    return functions;
  }

private:
  std::vector<const IMAGE_IMPORT_DESCRIPTOR*> Imports() const {
    std::vector<const IMAGE_IMPORT_DESCRIPTOR*> imports;
    const auto& directory = nt_->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (std::size_t offset = Offset(directory.VirtualAddress); offset != 0;
         offset += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
      const auto* import = At<IMAGE_IMPORT_DESCRIPTOR>(offset);
      if (!import || import->Name == 0 || Offset(import->Name) == 0)
        break;
      imports.push_back(import);
    }
    return imports;
  }

  // The zero-terminated text at a virtual address; empty if no section holds it.
  std::string String(DWORD address) const {
    const std::size_t at = Offset(address);
    if (at == 0)
      return {};
    return {&bytes_[at], strnlen(&bytes_[at], bytes_.size() - at)};
  }

  template <typename Header> const Header* At(std::size_t offset) const {
    if (offset + sizeof(Header) > bytes_.size())
      return nullptr;
    return reinterpret_cast<const Header*>(bytes_.data() + offset);
  }

  // File offset of a virtual address; 0 if no section holds it.
  std::size_t Offset(DWORD address) const {
    const auto* sections = IMAGE_FIRST_SECTION(nt_);
    for (WORD at = 0; at < nt_->FileHeader.NumberOfSections; ++at) {
      const auto& section = sections[at];
      if (address >= section.VirtualAddress &&
          address < section.VirtualAddress + section.SizeOfRawData)
        return address - section.VirtualAddress + section.PointerToRawData;
    }
    return 0;
  }

  std::vector<char> bytes_;
  const IMAGE_NT_HEADERS64* nt_ = nullptr;
};

// The libraries that the loader takes from the system alone, whatever the search order: the
// values of the KnownDLLs key, in capitals.
std::set<std::string> KnownDlls() {
  std::set<std::string> names;
  HKEY key = nullptr;
  if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE,
                      "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\KnownDLLs", 0,
                      KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
    return names;
  for (DWORD at = 0;; ++at) {
    char name[256], data[MAX_PATH];
    DWORD nameSize = sizeof name, dataSize = sizeof data, type = 0;
    if (::RegEnumValueA(key, at, name, &nameSize, nullptr, &type, reinterpret_cast<BYTE*>(data),
                        &dataSize) != ERROR_SUCCESS)
      break;
    if (type == REG_SZ)
      names.insert(Upper(std::string(data, strnlen(data, dataSize))));
  }
  ::RegCloseKey(key);
  return names;
}

// A library that a file in the program's folder cannot stand in for: a known DLL, which the
// loader takes from the system alone, or one that the system folder holds. Wine lists no known
// DLLs and takes each library of its own from there; on Windows the one import that is no
// known DLL, comctl32, is bound by the manifest to the system's side-by-side copy.
bool SystemResolved(const std::string& library) {
  static const std::set<std::string> known = KnownDlls();
  if (known.count(Upper(library)))
    return true;
  char folder[MAX_PATH];
  const UINT length = ::GetSystemDirectoryA(folder, MAX_PATH);
  const std::string path = std::string(folder, length) + "\\" + library;
  const DWORD attributes = ::GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A program that runs on a clean Windows as it is: only system libraries imported, and none of
// them one that a file in the program's folder could stand in for.
void ExpectSelfContained(const std::string& path, WORD subsystem) {
  auto bytes = FileContent(path);
  ASSERT_FALSE(bytes.empty()) << path;
  std::cout << path << ": " << bytes.size() << " bytes\n";

  const PeFile exe(std::move(bytes));
  ASSERT_TRUE(exe.Valid());
  EXPECT_EQ(exe.Subsystem(), subsystem);
  const std::set<std::string> everyWindowsHasThem{"KERNEL32.DLL", "USER32.DLL", "GDI32.DLL",
                                                  "COMCTL32.DLL", "MSVCRT.DLL", "SHELL32.DLL",
                                                  "ADVAPI32.DLL"};
  const auto imports = exe.ImportedLibraries();
  EXPECT_FALSE(imports.empty());
  for (const auto& library : imports) {
    EXPECT_TRUE(everyWindowsHasThem.count(Upper(library))) << library << " is not a system library";
    EXPECT_TRUE(SystemResolved(library))
        << library << " is neither a known DLL nor in the system folder";
  }
}

// Functions that a system before Windows 10 lacks, or that came with Windows 8 or 8.1: an exe
// that imports one is refused by the loader of Windows 7 before any code of ours runs.
bool NewerThanWindows7(const std::string& function) {
  const auto endsWith = [&](std::string_view end) {
    return function.size() >= end.size() &&
           function.compare(function.size() - end.size(), end.size(), end) == 0;
  };
  const auto contains = [&](std::string_view part) {
    return function.find(part) != std::string::npos;
  };
  static const std::set<std::string, std::less<>> named{
      "EnableNonClientDpiScaling", "GetDpiForMonitor",       "SetProcessDpiAwareness",
      "GetProcessDpiAwareness",    "GetSystemDpiForProcess", "GetSystemTimePreciseAsFileTime",
      "SetThreadDescription",      "WaitOnAddress",          "CreateFile2"};
  return endsWith("ForDpi") || function.rfind("GetDpiFor", 0) == 0 ||
         contains("DpiAwarenessContext") || named.count(function) > 0;
}

TEST(E2eExecutable, ImportsNoFunctionNewerThanTheOldestWindowsItNames) {
  const PeFile exe(FileContent(ZedSetupExe()));
  ASSERT_TRUE(exe.Valid());
  const auto functions = exe.ImportedFunctions();
  ASSERT_FALSE(functions.empty());
  // The reader must see what the loader sees.
  const auto nameOf = [](const std::string& function) {
    return function.substr(function.find('!') + 1);
  };
  EXPECT_TRUE(std::any_of(functions.begin(), functions.end(), [&](const std::string& function) {
    return nameOf(function) == "CreateWindowExA";
  }));
  for (const auto& function : functions)
    EXPECT_FALSE(NewerThanWindows7(nameOf(function)))
        << function << " stops the program from starting on Windows 7";
}

TEST(E2eExecutable, IsAWindowsProgramThatImportsOnlySystemLibraries) {
  RecordProperty("bytes", static_cast<int>(FileContent(ZedSetupExe()).size()));
  ExpectSelfContained(ZedSetupExe(), IMAGE_SUBSYSTEM_WINDOWS_GUI);
}

TEST(E2eExecutable, ZedcfgIsAConsoleProgramThatImportsOnlySystemLibraries) {
  ExpectSelfContained(WindowsPath(ZEDCFG_EXE), IMAGE_SUBSYSTEM_WINDOWS_CUI);
}

// The application manifest, resource 1 of type RT_MANIFEST, as the loader reads it.
std::string Manifest(const std::string& exe) {
  const HMODULE module = ::LoadLibraryExA(
      exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!module)
    return {};
  std::string text;
  if (const HRSRC found = ::FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24)))
    if (const HGLOBAL loaded = ::LoadResource(module, found))
      text.assign(static_cast<const char*>(::LockResource(loaded)),
                  ::SizeofResource(module, found));
  ::FreeLibrary(module);
  return text;
}

// Where the next element with this name starts, at or after `from`; npos if none does.
std::size_t FindElement(const std::string& xml, const std::string& name, std::size_t from = 0) {
  for (auto open = xml.find("<" + name, from); open != std::string::npos;
       open = xml.find("<" + name, open + 1)) {
    // "<dpiAware" must not find "<dpiAwareness".
    const char next = open + 1 + name.size() < xml.size() ? xml[open + 1 + name.size()] : '\0';
    if (next == '>' || next == '/' || std::isspace(static_cast<unsigned char>(next)))
      return open;
  }
  return std::string::npos;
}

// The text of the first element with this name; empty if there is none.
std::string ElementText(const std::string& xml, const std::string& name) {
  const auto open = FindElement(xml, name);
  if (open == std::string::npos)
    return {};
  const auto start = xml.find('>', open);
  const auto end = xml.find("</" + name + ">", start);
  if (start == std::string::npos || end == std::string::npos)
    return {};
  return xml.substr(start + 1, end - start - 1);
}

// The whole start tag of the first element with this name that contains `part`.
std::string TagWith(const std::string& xml, const std::string& name, const std::string& part) {
  for (auto open = FindElement(xml, name); open != std::string::npos;
       open = FindElement(xml, name, open + 1)) {
    const auto close = xml.find('>', open);
    const std::string tag = xml.substr(open, close - open + 1);
    if (tag.find(part) != std::string::npos)
      return tag;
  }
  return {};
}

TEST(E2eExecutable, ManifestRunsAsInvokerWithCommonControls6AndPerMonitorDpiAwareness) {
  const std::string manifest = Manifest(ZedSetupExe());
  ASSERT_FALSE(manifest.empty()) << "no manifest resource";

  EXPECT_NE(TagWith(manifest, "requestedExecutionLevel", "level=\"asInvoker\""), "");
  const std::string controls =
      TagWith(manifest, "assemblyIdentity", "name=\"Microsoft.Windows.Common-Controls\"");
  EXPECT_NE(controls.find("version=\"6.0.0.0\""), std::string::npos) << controls;
  EXPECT_NE(controls.find("publicKeyToken=\"6595b64144ccf1df\""), std::string::npos) << controls;

  const std::string awareness = ElementText(manifest, "dpiAwareness");
  EXPECT_EQ(awareness.substr(0, awareness.find(',')), "PerMonitorV2") << awareness;
  EXPECT_EQ(ElementText(manifest, "dpiAware"), "true/pm");
}

TEST(E2eExecutable, ManifestNamesWindows7To11AndNothingOlder) {
  const std::string manifest = Manifest(ZedSetupExe());
  ASSERT_FALSE(manifest.empty()) << "no manifest resource";
  const struct {
    const char* system;
    const char* id;
    bool named;
  } systems[] = {
      {"Vista", "{e2011457-1546-43c5-a5fe-008deee3d3f0}", false},
      {"7", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", true},
      {"8", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}", true},
      {"8.1", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}", true},
      {"10 and 11", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", true},
  };
  for (const auto& system : systems)
    EXPECT_EQ(TagWith(manifest, "supportedOS", system.id) != "", system.named)
        << "Windows " << system.system;
}

// The version the project states, in the manifest and in both forms of the version resource.
TEST(E2eExecutable, CarriesTheProjectsVersion) {
  const std::string exe = ZedSetupExe();
  const std::string identity = TagWith(Manifest(exe), "assemblyIdentity", "name=\"ZedSetup\"");
  EXPECT_NE(identity.find("version=\"" ZED_VERSION_QUAD "\""), std::string::npos) << identity;

  DWORD ignored = 0;
  std::vector<char> info(::GetFileVersionInfoSizeA(exe.c_str(), &ignored));
  ASSERT_FALSE(info.empty()) << "no version resource";
  ASSERT_TRUE(::GetFileVersionInfoA(exe.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(::VerQueryValueA(info.data(), "\\", &value, &length));
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  const std::string numbers = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                              std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                              std::to_string(HIWORD(fixed->dwFileVersionLS)) + "." +
                              std::to_string(LOWORD(fixed->dwFileVersionLS));
  EXPECT_EQ(numbers, ZED_VERSION_QUAD);
  for (const char* name : {"FileVersion", "ProductVersion"}) {
    ASSERT_TRUE(::VerQueryValueA(
        info.data(), (std::string("\\StringFileInfo\\040904E4\\") + name).c_str(), &value, &length))
        << name;
    EXPECT_STREQ(static_cast<const char*>(value), ZED_VERSION_QUAD) << name;
  }
}

} // namespace
} // namespace e2e
