#include "texts/MessageFormat.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace texts {

namespace {

constexpr std::string_view kFirstStrongIsolate = "\u2068";
constexpr std::string_view kPopDirectionalIsolate = "\u2069";

constexpr std::array<std::string_view, 6> kCategoryNames = {"zero", "one",  "two",
                                                            "few",  "many", "other"};

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// One pass over the pattern, writing what it says; a branch not taken is read over with
// `emit` off, so that its faults are found all the same.
class Formatter {
public:
  Formatter(std::string_view pattern, const Arguments& arguments, const LanguageData& language,
            FormatOptions options)
      : pattern_(pattern), arguments_(arguments), language_(language), options_(options) {}

  std::string Run() {
    std::string out;
    Pattern(out, true, std::nullopt);
    if (at_ != pattern_.size())
      Fail("an unmatched '}'");
    return out;
  }

private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw MessageFormatError(what + " at " + std::to_string(at_) + " in \"" +
                             std::string(pattern_) + "\"");
  }

  bool More() const { return at_ < pattern_.size(); }
  char Peek(std::size_t ahead = 0) const {
    return at_ + ahead < pattern_.size() ? pattern_[at_ + ahead] : '\0';
  }
  void SkipSpace() {
    while (More() && IsSpace(Peek()))
      ++at_;
  }

  // Text up to the '}' that ends it (not taken) or the end. `number` is the plural's number
  // where # stands for it.
  void Pattern(std::string& out, bool emit, std::optional<long long> number) {
    while (More()) {
      const char c = Peek();
      if (c == '}')
        return;
      if (c == '\'') {
        Quote(out, emit, number.has_value());
      } else if (c == '{') {
        ++at_;
        Placeholder(out, emit);
      } else if (c == '#' && number) {
        ++at_;
        if (emit)
          Value(out, std::to_string(*number));
      } else {
        if (emit)
          out += c;
        ++at_;
      }
    }
  }

  void Quote(std::string& out, bool emit, bool inPlural) {
    const char next = Peek(1);
    if (next == '\'') {
      if (emit)
        out += '\'';
      at_ += 2;
      return;
    }
    if (next != '{' && next != '}' && !(inPlural && next == '#')) {
      if (emit)
        out += '\'';
      ++at_;
      return;
    }
    ++at_;
    while (true) {
      if (!More())
        Fail("an unclosed quote");
      if (Peek() == '\'') {
        if (Peek(1) != '\'') {
          ++at_;
          return;
        }
        ++at_;
      }
      if (emit)
        out += Peek();
      ++at_;
    }
  }

  std::string Name() {
    SkipSpace();
    const auto start = at_;
    while (More() && IsNameChar(Peek()))
      ++at_;
    if (start == at_)
      Fail("a placeholder without a name");
    auto name = std::string(pattern_.substr(start, at_ - start));
    SkipSpace();
    return name;
  }

  void Expect(char c) {
    if (Peek() != c)
      Fail(std::string("'") + c + "' expected");
    ++at_;
  }

  const Argument* Find(const std::string& name) const {
    const auto found = std::find_if(arguments_.begin(), arguments_.end(),
                                    [&](const Argument& each) { return each.name == name; });
    return found == arguments_.end() ? nullptr : &*found;
  }

  const Argument& Need(const std::string& name) const {
    const auto* argument = Find(name);
    if (!argument)
      throw MessageFormatError("no value for {" + name + "} in \"" + std::string(pattern_) + "\"");
    return *argument;
  }

  void Value(std::string& out, std::string_view text) const {
    if (options_.isolate)
      out.append(kFirstStrongIsolate).append(text).append(kPopDirectionalIsolate);
    else
      out.append(text);
  }

  void Placeholder(std::string& out, bool emit) {
    const auto name = Name();
    if (Peek() == '}') {
      ++at_;
      if (emit)
        Value(out, Need(name).text);
      return;
    }
    Expect(',');
    const auto kind = Name();
    if (kind != "plural" && kind != "select")
      Fail("{" + name + ", " + kind + "}: only plural and select are known");
    Expect(',');
    const bool plural = kind == "plural";
    std::string selector;
    std::optional<long long> number;
    if (emit) {
      const auto& value = Need(name);
      if (plural != value.isNumber)
        throw MessageFormatError("{" + name + ", " + kind + "} is given no " +
                                 (plural ? "number" : "text"));
      if (plural)
        number = value.number;
      else
        selector = value.text;
    }
    Branches(out, emit, plural, selector, number);
    Expect('}');
  }

  // The branches of a plural or select: the first exact match (=N, or the select's word),
  // else the number's category, else other.
  void Branches(std::string& out, bool emit, bool plural, const std::string& selector,
                std::optional<long long> number) {
    const std::string category =
        plural && number
            ? std::string(kCategoryNames[static_cast<std::size_t>(language_.plural(*number))])
            : std::string();
    std::size_t otherAt = std::string::npos;
    bool taken = false;
    bool exact = false; // the branch taken is =N or the select's own word
    std::string chosen;
    bool hasOther = false;
    while (true) {
      SkipSpace();
      if (!More())
        Fail("an unclosed plural or select");
      if (Peek() == '}')
        break;
      const auto start = at_;
      if (Peek() == '=')
        ++at_;
      while (More() && IsNameChar(Peek()))
        ++at_;
      const auto key = std::string(pattern_.substr(start, at_ - start));
      if (key.empty() || key == "=")
        Fail("a branch without a selector");
      SkipSpace();
      Expect('{');
      bool matches = false;
      if (emit) {
        if (key.front() == '=') {
          matches = plural && number && key.substr(1) == std::to_string(*number);
          if (matches)
            exact = true;
        } else if (plural) {
          matches = !exact && key == category;
        } else {
          matches = key == selector;
          if (matches)
            exact = true;
        }
      }
      if (key == "other") {
        hasOther = true;
        otherAt = at_;
      }
      std::string branch;
      Pattern(branch, emit, plural ? number : std::nullopt);
      Expect('}');
      if (matches && (!taken || exact)) {
        chosen = std::move(branch);
        taken = true;
      }
    }
    if (!hasOther)
      Fail("a plural or select without other");
    if (emit && !taken) {
      const auto end = at_;
      at_ = otherAt;
      Pattern(out, true, plural ? number : std::nullopt);
      at_ = end;
      return;
    }
    if (emit)
      out += chosen;
  }

  std::string_view pattern_;
  const Arguments& arguments_;
  const LanguageData& language_;
  FormatOptions options_;
  std::size_t at_ = 0;
};

} // namespace

std::string FormatMessage(std::string_view pattern, const Arguments& arguments,
                          const LanguageData& language, FormatOptions options) {
  return Formatter(pattern, arguments, language, options).Run();
}

} // namespace texts
