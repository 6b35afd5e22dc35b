#include "forms/dfm/FormDescription.h"

#include <charconv>

#include "forms/dfm/Lexer.h"

namespace forms::dfm {

namespace {

using detail::Token;

// Deeper than any real form; it keeps a hostile description from exhausting the stack.
constexpr int kMaxNesting = 64;

bool IsWord(const Token& token, std::string_view word) {
  if (token.kind != Token::Kind::Identifier || token.text.size() != word.size())
    return false;
  for (std::size_t at = 0; at < word.size(); ++at) {
    char c = token.text[at];
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
    if (c != word[at])
      return false;
  }
  return true;
}

bool IsSymbol(const Token& token, char symbol) {
  return token.kind == Token::Kind::Symbol && token.text.size() == 1 && token.text[0] == symbol;
}

std::string Described(const Token& token) {
  switch (token.kind) {
  case Token::Kind::Identifier:
    return "'" + token.text + "'";
  case Token::Kind::Integer:
    return "the number " + token.text;
  case Token::Kind::String:
    return "a string";
  case Token::Kind::Symbol:
    return "'" + token.text + "'";
  case Token::Kind::End:
    break;
  }
  return "the end of the text";
}

class Parser {
public:
  explicit Parser(std::string_view text) : lexer_(text) {}

  Object ParseDescription() {
    Object root = ParseObject(1);
    if (const Token& rest = lexer_.Peek(); rest.kind != Token::Kind::End)
      Unreadable(rest.line, "expected the end of the text after the end of " + root.name +
                                " but found " + Described(rest));
    return root;
  }

private:
  Object ParseObject(int depth) {
    const Token start = lexer_.Take();
    if (!IsWord(start, "object"))
      Unreadable(start.line, "expected 'object' but found " + Described(start));
    if (depth > kMaxNesting)
      Unreadable(start.line, "objects are nested too deeply");
    Object object;
    object.line = start.line;
    object.name = ExpectName("a component name");
    ExpectSymbol(':');
    object.className = ExpectName("a class name");
    for (;;) {
      const Token& next = lexer_.Peek();
      if (next.kind == Token::Kind::End)
        Unreadable(next.line, "the object " + object.name + " from line " +
                                  std::to_string(object.line) + " has no 'end'");
      if (IsWord(next, "end")) {
        lexer_.Take();
        return object;
      }
      if (IsWord(next, "object")) {
        object.children.push_back(ParseObject(depth + 1));
      } else if (next.kind == Token::Kind::Identifier) {
        // The classic reader takes properties first; one after a child would be misread.
        if (!object.children.empty())
          Unreadable(next.line, "the property " + next.text + " follows a nested object");
        ParseProperty(object);
      } else {
        Unreadable(next.line,
                   "expected a property, 'object' or 'end' but found " + Described(next));
      }
    }
  }

  void ParseProperty(Object& object) {
    Property property;
    property.line = lexer_.Peek().line;
    property.name = ExpectName("a property name");
    while (IsSymbol(lexer_.Peek(), '.')) {
      lexer_.Take();
      property.name += '.';
      property.name += ExpectName("a property name after '.'");
    }
    if (object.Find(property.name) != nullptr)
      Unreadable(property.line, "the property " + property.name + " is given twice");
    ExpectSymbol('=');
    property.value = ParseValue();
    object.properties.push_back(std::move(property));
  }

  Value ParseValue() {
    Token token = lexer_.Take();
    Value value;
    switch (token.kind) {
    case Token::Kind::Integer: {
      // from_chars takes a minus sign but not a plus sign.
      const std::size_t skip = token.text[0] == '+' ? 1 : 0;
      const char* first = token.text.data() + skip;
      const char* last = token.text.data() + token.text.size();
      const auto [end, error] = std::from_chars(first, last, value.integer);
      if (error != std::errc() || end != last)
        Unreadable(token.line, "the number " + token.text + " is out of range");
      value.kind = Value::Kind::Integer;
      return value;
    }
    case Token::Kind::String:
      value.kind = Value::Kind::String;
      value.text = std::move(token.text);
      while (IsSymbol(lexer_.Peek(), '+')) {
        lexer_.Take();
        const Token part = lexer_.Take();
        if (part.kind != Token::Kind::String)
          Unreadable(part.line, "expected a string after '+' but found " + Described(part));
        value.text += part.text;
      }
      return value;
    case Token::Kind::Identifier:
      // "Left =" followed by "end" is a missing value, not the value end.
      if (IsWord(token, "end") || IsWord(token, "object"))
        break;
      value.kind = Value::Kind::Identifier;
      value.text = std::move(token.text);
      return value;
    case Token::Kind::Symbol:
      if (token.text != "[")
        break;
      value.kind = Value::Kind::Set;
      ParseSetElements(value.set);
      return value;
    case Token::Kind::End:
      break;
    }
    Unreadable(token.line, "expected a value but found " + Described(token));
  }

  void ParseSetElements(std::vector<std::string>& elements) {
    if (IsSymbol(lexer_.Peek(), ']')) {
      lexer_.Take();
      return;
    }
    for (;;) {
      elements.push_back(ExpectName("a set element"));
      const Token separator = lexer_.Take();
      if (IsSymbol(separator, ']'))
        return;
      if (!IsSymbol(separator, ','))
        Unreadable(separator.line,
                   "expected ',' or ']' in a set but found " + Described(separator));
    }
  }

  std::string ExpectName(const std::string& what) {
    Token token = lexer_.Take();
    if (token.kind != Token::Kind::Identifier)
      Unreadable(token.line, "expected " + what + " but found " + Described(token));
    return std::move(token.text);
  }

  void ExpectSymbol(char symbol) {
    const Token token = lexer_.Take();
    if (!IsSymbol(token, symbol))
      Unreadable(token.line,
                 std::string("expected '") + symbol + "' but found " + Described(token));
  }

  detail::Lexer lexer_;
};

} // namespace

void Unreadable(const std::string& what) {
  throw EParserError("Error reading form description: " + what);
}

void Unreadable(int line, const std::string& what) {
  Unreadable("line " + std::to_string(line) + ": " + what);
}

const Property* Object::Find(std::string_view propertyName) const {
  for (const auto& property : properties)
    if (property.name == propertyName)
      return &property;
  return nullptr;
}

Object ParseFormDescription(std::string_view text) {
  return Parser(text).ParseDescription();
}

} // namespace forms::dfm
