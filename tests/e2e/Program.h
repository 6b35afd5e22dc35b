#pragma once
#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace e2e {

// How long a test waits for anything the program should do by itself.
constexpr DWORD kPatience = 10000;

// A path of the build tree as the programs started under wine see it.
std::string WindowsPath(std::string_view unixPath);

// The programs under test, as CMake built them.
std::string ZedSetupExe();
std::string BadPropertyExe();
std::string TruncatedFormExe();
std::string MissingRadioButtonExe();
std::string NoDpiFunctionsExe();
std::string NoApplicationWindowExe();

// One run of a program started the way Explorer starts it: no command line, the given
// working folder, and optionally a show command in its start-up information. A run that
// is still going when the object dies is ended, so no test leaves a program behind.
class Program {
public:
  Program(const std::string& exe, const std::filesystem::path& folder,
          std::optional<WORD> showCommand = std::nullopt);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  bool Started() const { return process_ != nullptr; }
  DWORD Id() const { return id_; }
  bool Running() const;
  // The exit code, or nothing when the program is still running after `patience`.
  std::optional<DWORD> WaitForExit(DWORD patience = kPatience) const;

private:
  HANDLE process_ = nullptr;
  DWORD id_ = 0;
};

} // namespace e2e
