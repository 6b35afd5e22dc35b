#pragma once
#include <windows.h>

namespace rtl {

// Libraries of the system's own are loaded from the system folder and nowhere else. The
// program runs from a card, and the loader's usual search would take a file of the same name
// from the program's folder first (shcore.dll, which Windows 7 lacks, for one): whoever wrote
// the card would choose code that the program runs.

// How the system folder is searched: with the loader's own flag, or, on Windows 7 without
// update KB2533623, which lacks that flag, by the library's full path in the system folder.
enum class SystemFolderSearch { Flag, FullPath };
SystemFolderSearch SupportedSystemFolderSearch();

// The library of that file name from the system folder, its own dependencies from there too;
// null if the system has none.
HMODULE LoadSystemLibrary(const wchar_t* name,
                          SystemFolderSearch search = SupportedSystemFolderSearch());

// Called first at start: every library loaded later by name, and every dependency loaded
// with one, comes from the system folder alone, where the system can do so.
void SearchSystemFolderOnly();

} // namespace rtl
