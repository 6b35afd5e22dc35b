// zedcfg: the camera's files from a command line, through the same settings code as the window.
#include <csignal>

#include "cli/Main.h"

int main(int argc, char** argv) {
  // A reader that goes away (| head) costs only the output: it is a write error, and every
  // folder is still written and read back.
  std::signal(SIGPIPE, SIG_IGN);
  return cli::Main(std::vector<std::string>(argv + 1, argv + argc), cli::SystemStreams());
}
