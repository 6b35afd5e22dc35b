#include "texts/JsonTexts.h"

namespace texts {

namespace {

class Reader {
public:
  explicit Reader(std::string_view json) : json_(json) {}

  std::vector<std::pair<std::string, std::string>> Object() {
    std::vector<std::pair<std::string, std::string>> members;
    Expect('{');
    if (Skip() == '}') {
      ++at_;
    } else {
      while (true) {
        auto key = String();
        Expect(':');
        auto value = String();
        members.emplace_back(std::move(key), std::move(value));
        if (Skip() == ',') {
          ++at_;
          continue;
        }
        Expect('}');
        break;
      }
    }
    if (Skip() != '\0')
      Fail("more after the object");
    return members;
  }

private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw JsonTextsError("the catalog is no JSON object of texts: " + what + " at " +
                         std::to_string(at_));
  }

  char Skip() {
    while (at_ < json_.size() &&
           (json_[at_] == ' ' || json_[at_] == '\n' || json_[at_] == '\r' || json_[at_] == '\t'))
      ++at_;
    return at_ < json_.size() ? json_[at_] : '\0';
  }

  void Expect(char c) {
    if (Skip() != c)
      Fail(std::string("'") + c + "' expected");
    ++at_;
  }

  unsigned Hex4() {
    if (at_ + 4 > json_.size())
      Fail("a short \\u escape");
    unsigned value = 0;
    for (int digit = 0; digit < 4; ++digit) {
      const char c = json_[at_++];
      value <<= 4;
      if (c >= '0' && c <= '9')
        value |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f')
        value |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        value |= static_cast<unsigned>(c - 'A' + 10);
      else
        Fail("a malformed \\u escape");
    }
    return value;
  }

  static void Utf8(std::string& out, unsigned code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | code >> 6);
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | code >> 12);
      out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | code >> 18);
      out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  std::string String() {
    Expect('"');
    std::string text;
    while (true) {
      if (at_ >= json_.size())
        Fail("an unclosed string");
      const char c = json_[at_++];
      if (c == '"')
        return text;
      if (static_cast<unsigned char>(c) < 0x20)
        Fail("a control character in a string");
      if (c != '\\') {
        text += c;
        continue;
      }
      if (at_ >= json_.size())
        Fail("an unclosed string");
      const char escape = json_[at_++];
      switch (escape) {
      case '"':
      case '\\':
      case '/':
        text += escape;
        break;
      case 'b':
        text += '\b';
        break;
      case 'f':
        text += '\f';
        break;
      case 'n':
        text += '\n';
        break;
      case 'r':
        text += '\r';
        break;
      case 't':
        text += '\t';
        break;
      case 'u': {
        unsigned code = Hex4();
        if (code >= 0xD800 && code < 0xDC00) {
          if (json_.substr(at_, 2) != "\\u")
            Fail("a lone surrogate");
          at_ += 2;
          const unsigned low = Hex4();
          if (low < 0xDC00 || low >= 0xE000)
            Fail("a lone surrogate");
          code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xDC00 && code < 0xE000) {
          Fail("a lone surrogate");
        }
        Utf8(text, code);
        break;
      }
      default:
        Fail("an unknown escape");
      }
    }
  }

  std::string_view json_;
  std::size_t at_ = 0;
};

} // namespace

std::vector<std::pair<std::string, std::string>> ParseJsonTexts(std::string_view json) {
  return Reader(json).Object();
}

} // namespace texts
