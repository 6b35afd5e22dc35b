#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

struct ProgramRun {
  int status = -1; // the exit code
  std::string out; // standard output, whole
  std::string err; // standard error, whole
};

// A program of the build tree, as the tests' own system names it: under wine, the Unix path on
// drive Z:.
std::string BuiltProgram(std::string_view path);

// Runs `program` with `arguments` in the working folder, with no input, and waits for it to end.
// On Windows, where a console program's text ends its lines with CR LF, both texts come back with
// LF alone, as on other systems.
// Arguments are UTF-8, whatever the system's code page; on Windows a surrogate encoded on its
// own passes as that lone surrogate.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments);

#ifndef _WIN32
// The same with standard output going to the file `output`, such as /dev/full; `out` stays
// empty.
ProgramRun RunProgramInto(const std::string& output, const std::string& program,
                          const std::vector<std::string>& arguments);
#endif

} // namespace testing_support
