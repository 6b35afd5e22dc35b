// Libraries of the system come from the system folder alone. A shcore.dll planted beside this
// test program, as a card can hold one beside ZedSetup.exe, is never the one loaded, whichever
// way the system folder is searched.
#include "rtl/win32/SystemLibrary.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "forms/DpiFunctions.h"

namespace {

namespace fs = std::filesystem;

fs::path ModulePath(HMODULE module) {
  std::wstring path(32768, L'\0');
  path.resize(::GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size())));
  return path;
}

fs::path ModuleOf(const void* address) {
  HMODULE module = nullptr;
  ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                           GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<LPCWSTR>(address), &module);
  return module ? ModulePath(module) : fs::path();
}

fs::path SystemFolder() {
  wchar_t folder[MAX_PATH];
  return std::wstring(folder, ::GetSystemDirectoryW(folder, MAX_PATH));
}

bool InSystemFolder(const fs::path& file) {
  return !file.empty() && ::lstrcmpiW(file.parent_path().c_str(), SystemFolder().c_str()) == 0;
}

class SystemLibrary : public testing::TestWithParam<rtl::SystemFolderSearch> {
protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(ModulePath(nullptr).parent_path() / "shcore.dll"))
        << "the planted library is missing";
    ASSERT_EQ(::GetModuleHandleW(L"shcore.dll"), nullptr)
        << "shcore.dll is loaded already: the test would see nothing";
  }
};

TEST_P(SystemLibrary, IsLoadedFromTheSystemFolderNotFromBesideTheProgram) {
  const HMODULE module = rtl::LoadSystemLibrary(L"shcore.dll", GetParam());
  ASSERT_NE(module, nullptr) << "error " << ::GetLastError();
  EXPECT_TRUE(InSystemFolder(ModulePath(module))) << ModulePath(module);
  EXPECT_NE(::GetProcAddress(module, "GetDpiForMonitor"), nullptr);
  ::FreeLibrary(module);
}

TEST_P(SystemLibrary, ThatTheSystemLacksIsNotLookedForBesideTheProgram) {
  // No system has it; a planted file of that name would be found beside the program.
  EXPECT_EQ(rtl::LoadSystemLibrary(L"planted-only.dll", GetParam()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Search, SystemLibrary,
                         testing::Values(rtl::SystemFolderSearch::Flag,
                                         rtl::SystemFolderSearch::FullPath),
                         [](const auto& param) {
                           return param.param == rtl::SystemFolderSearch::Flag ? "Flag"
                                                                               : "FullPath";
                         });

// The per-DPI functions as a system before Windows 10 gives them: no GetDpiForWindow in user32,
// so shcore.dll's GetDpiForMonitor, from the system folder.
TEST(DpiLookUp, TakesShcoreFromTheSystemFolderWhereUser32HasNoPerWindowDpi) {
  ASSERT_EQ(::GetModuleHandleW(L"shcore.dll"), nullptr);
  const forms::DpiFunctions functions = forms::LookUpDpiFunctions(nullptr);
  EXPECT_EQ(functions.getDpiForWindow, nullptr);
  ASSERT_NE(functions.getDpiForMonitor, nullptr);
  const fs::path module = ModuleOf(reinterpret_cast<const void*>(functions.getDpiForMonitor));
  EXPECT_TRUE(InSystemFolder(module)) << module;
  // The look-up keeps the library for the run; the other tests want it unloaded.
  ::FreeLibrary(::GetModuleHandleW(L"shcore.dll"));
}

} // namespace
