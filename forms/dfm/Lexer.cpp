#include "forms/dfm/Lexer.h"

#include <charconv>

#include "forms/dfm/FormDescription.h"

namespace forms::dfm::detail {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsNameChar(char c) {
  return IsLetter(c) || IsDigit(c);
}

std::string Shown(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte > ' ' && byte < 0x7F)
    return std::string("'") + c + "'";
  return "#" + std::to_string(byte);
}

} // namespace

Lexer::Lexer(std::string_view text) : text_(text) {
  next_ = Scan();
}

Token Lexer::Take() {
  Token taken = std::move(next_);
  next_ = Scan();
  return taken;
}

void Lexer::SkipBlanks() {
  for (; at_ < text_.size() && IsBlank(text_[at_]); ++at_)
    if (text_[at_] == '\n')
      ++line_;
}

Token Lexer::Scan() {
  SkipBlanks();
  if (at_ == text_.size())
    // A description cut short is reported at its last line, not at the empty one after it.
    return {Token::Kind::End, {}, lastTokenLine_};
  lastTokenLine_ = line_;
  const char c = text_[at_];
  const bool signedNumber =
      (c == '-' || c == '+') && at_ + 1 < text_.size() && IsDigit(text_[at_ + 1]);
  if (IsDigit(c) || signedNumber)
    return ScanNumber();
  if (IsLetter(c)) {
    const std::size_t start = at_;
    while (at_ < text_.size() && IsNameChar(text_[at_]))
      ++at_;
    return {Token::Kind::Identifier, std::string(text_.substr(start, at_ - start)), line_};
  }
  if (c == '\'' || c == '#')
    return ScanString();
  switch (c) {
  case '=':
  case ':':
  case '.':
  case ',':
  case '[':
  case ']':
  case '+':
    ++at_;
    return {Token::Kind::Symbol, std::string(1, c), line_};
  case '{':
    Unreadable(line_, "binary data is not supported; name a resource instead");
  case '<':
    Unreadable(line_, "collections are not supported");
  case '(':
    Unreadable(line_, "lists are not supported");
  default:
    Unreadable(line_, "unexpected character " + Shown(c));
  }
}

Token Lexer::ScanNumber() {
  const std::size_t start = at_;
  if (!IsDigit(text_[at_]))
    ++at_;
  while (at_ < text_.size() && IsDigit(text_[at_]))
    ++at_;
  // "1.5" or "12px" must not read as 1 or 12 followed by something else.
  if (at_ < text_.size() && (IsNameChar(text_[at_]) || text_[at_] == '.'))
    Unreadable(line_, "malformed number");
  return {Token::Kind::Integer, std::string(text_.substr(start, at_ - start)), line_};
}

// Quoted parts and #nn codes written side by side form one string: 'a'#13#10'b'.
Token Lexer::ScanString() {
  std::string bytes;
  while (at_ < text_.size()) {
    if (text_[at_] == '\'') {
      for (++at_;; ++at_) {
        if (at_ == text_.size() || text_[at_] == '\n' || text_[at_] == '\r')
          Unreadable(line_, "unterminated string");
        if (text_[at_] == '\'') {
          if (at_ + 1 < text_.size() && text_[at_ + 1] == '\'') {
            bytes += '\'';
            ++at_;
            continue;
          }
          ++at_;
          break;
        }
        bytes += text_[at_];
      }
    } else if (text_[at_] == '#') {
      const std::size_t start = ++at_;
      while (at_ < text_.size() && IsDigit(text_[at_]))
        ++at_;
      if (at_ == start)
        Unreadable(line_, "expected a character code after '#'");
      unsigned code = 0;
      const auto [end, error] = std::from_chars(text_.data() + start, text_.data() + at_, code);
      // Texts are 8-bit: a code that does not fit one byte has no meaning here.
      if (error != std::errc() || code > 255)
        Unreadable(line_, "character code #" + std::string(text_.substr(start, at_ - start)) +
                              " does not fit in one byte");
      bytes += static_cast<char>(static_cast<unsigned char>(code));
    } else {
      break;
    }
  }
  return {Token::Kind::String, std::move(bytes), line_};
}

} // namespace forms::dfm::detail
