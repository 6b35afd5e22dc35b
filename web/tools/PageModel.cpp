// What the build puts into the page before any script runs, asked of the page's own core:
//   web_page_model MODEL_OUT                   the model, as the core answers it: the form
//   web_page_model texts CATALOG INPUT OUT     the page's texts in the language of CATALOG (its
//                                              first line the tag, the rest its JSON), as zed_texts
//                                              answers INPUT, and the languages the select offers
// The page then shows its form and its texts in that language as the HTML comes, and the
// core composes them so again when the language changes.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "texts/LanguageData.h"
#include "web/core/Json.h"

extern "C" {
char* zed_input(std::size_t size);
const char* zed_model();
const char* zed_set_language();
const char* zed_texts();
}

namespace {

bool Read(const char* path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::perror(path);
    return false;
  }
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

bool Write(const char* path, std::string_view text) {
  std::FILE* out = std::fopen(path, "wb");
  if (!out) {
    std::perror(path);
    return false;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  return std::fclose(out) == 0 && written;
}

// The core's answer to `call` with `input`, or null where it answers a failure.
const char* Ask(const char* (*call)(), const std::string& input) {
  std::memcpy(zed_input(input.size()), input.data(), input.size());
  const char* answer = call();
  if (std::string_view(answer).starts_with("{\"failure\"")) {
    std::fprintf(stderr, "web_page_model: %s\n", answer);
    return nullptr;
  }
  return answer;
}

// [{"tag", "name", "dir"}, ...]: the languages the select offers, in its order; the
// pseudo-language of the tests is not among them.
std::string LanguagesJson() {
  std::string list = "[";
  for (const auto& language : texts::Languages()) {
    if (language.tag == "en-XA")
      continue;
    list += (list.size() > 1 ? "," : "") + web::JsonObject()
                                               .Text("tag", language.tag)
                                               .Text("name", language.name)
                                               .Text("dir", language.rightToLeft ? "rtl" : "ltr")
                                               .Close();
  }
  return list + "]";
}

int Texts(const char* catalogPath, const char* inputPath, const char* outPath) {
  std::string catalog;
  std::string input;
  if (!Read(catalogPath, catalog) || !Read(inputPath, input) || !Ask(zed_set_language, catalog))
    return 1;
  const char* texts = Ask(zed_texts, input);
  if (!texts)
    return 1;
  const auto answer =
      web::JsonObject().Json("texts", texts).Json("languages", LanguagesJson()).Close();
  return Write(outPath, answer) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
  if (argc == 2)
    return Write(argv[1], zed_model()) ? 0 : 1;
  if (argc == 5 && std::string_view(argv[1]) == "texts")
    return Texts(argv[2], argv[3], argv[4]);
  std::fputs("usage: web_page_model MODEL_OUT | web_page_model texts CATALOG INPUT OUT\n", stderr);
  return 2;
}
