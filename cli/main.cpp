// zedcfg: the camera's files from a command line, through the same settings code as the window.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "cli/Commands.h"

int main(int argc, char** argv) {
  try {
    const auto parsed = cli::ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* reply = std::get_if<cli::Reply>(&parsed)) {
      std::fputs(reply->text.c_str(), reply->status == 0 ? stdout : stderr);
      return reply->status;
    }
    return cli::Run(std::get<cli::Request>(parsed));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "zedcfg: %s\n", error.what());
    return 1;
  }
}
