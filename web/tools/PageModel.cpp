// Writes the core's model, as the page's core answers it, into a file: the build fills the
// page's form with it, so that the form is in the HTML before any script runs.
#include <cstdio>

extern "C" const char* zed_model();

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: web_page_model OUTPUT\n", stderr);
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "wb");
  if (!out) {
    std::perror(argv[1]);
    return 1;
  }
  const bool written = std::fputs(zed_model(), out) >= 0;
  return std::fclose(out) == 0 && written ? 0 : 1;
}
