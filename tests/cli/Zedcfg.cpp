#include "cli/Zedcfg.h"

namespace cli_tests {

testing_support::ProgramRun Zedcfg::Run(const std::vector<std::string>& arguments) {
  return testing_support::RunProgram(testing_support::BuiltProgram(ZEDCFG_EXE), arguments);
}

std::vector<std::string> Zedcfg::Join(std::vector<std::string> first,
                                      const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

} // namespace cli_tests
