#pragma once
#include <string>
#include <string_view>

namespace forms::dfm::detail {

// Throws EParserError with the reader's message, which always names the line.

struct Token {
  enum class Kind { Identifier, Integer, String, Symbol, End };
  Kind kind = Kind::End;
  // Identifier: the name; Integer: optional sign and digits; String: the bytes it stands for,
  // quotes and character codes resolved; Symbol: the one character.
  std::string text;
  int line = 1;
};

// Splits a form description into tokens, one ahead, so the grammar can look before it takes.
class Lexer {
public:
  explicit Lexer(std::string_view text);

  const Token& Peek() const { return next_; }
  Token Take();

private:
  Token Scan();
  void SkipBlanks();
  Token ScanNumber();
  Token ScanString();

  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
  int lastTokenLine_ = 1;
  Token next_;
};

} // namespace forms::dfm::detail
