// zedcfg: the camera's files from a command line, through the same settings code as the window.
#include "cli/Main.h"

int main(int argc, char** argv) {
  return cli::Main(std::vector<std::string>(argv + 1, argv + argc), cli::SystemStreams());
}
