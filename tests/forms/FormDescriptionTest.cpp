#include "forms/dfm/FormDescription.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "forms/Rendered.h"
#include "support/ErrorMessage.h"

namespace {

using forms::dfm::EParserError;
using forms::dfm::ParseFormDescription;
using testing_support::Rendered;

struct Accepted {
  std::string name;
  std::string text;
  std::string tree; // as Rendered() shows it

  friend void PrintTo(const Accepted& c, std::ostream* out) { *out << c.name; }
};

class AcceptedDescription : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptedDescription, ParsesToTheExpectedTree) {
  EXPECT_EQ(Rendered(ParseFormDescription(GetParam().text)), GetParam().tree);
}

INSTANTIATE_TEST_SUITE_P(
    FormDescription, AcceptedDescription,
    testing::Values(
        Accepted{"EmptyObject", "object A: TA\nend", "A:TA{}"},
        Accepted{
            "NestingKeepsTheOrderOfChildren",
            "object Form1: TForm1\n"
            "  Left = 1\n"
            "  object Panel1: TPanel\n"
            "    Top = 2\n"
            "    object Inner: TButton\n"
            "    end\n"
            "  end\n"
            "  object Second: TLabel\n"
            "    Caption = 'x'\n"
            "  end\n"
            "end\n",
            R"(Form1:TForm1{Left=1 Panel1:TPanel{Top=2 Inner:TButton{}} Second:TLabel{Caption="x"}})"},
        Accepted{"DottedNamesStayWhole",
                 "object A: TA\n  Font.Height = -11\n  Picture.Data.Part = 0\nend",
                 "A:TA{Font.Height=-11 Picture.Data.Part=0}"},
        Accepted{"IntegersWithSigns",
                 "object A: TA\n  Left = 0\n  Top = +7\n  Width = -2147483649\n"
                 "  Tag = -9223372036854775808\n  Height = 9223372036854775807\nend",
                 "A:TA{Left=0 Top=7 Width=-2147483649 Tag=-9223372036854775808 "
                 "Height=9223372036854775807}"},
        Accepted{"DoubledQuotesAreOneQuote",
                 "object A: TA\n  Caption = 'It''s'\n  Hint = ''''\n  Text = ''\nend",
                 R"(A:TA{Caption="It's" Hint="'" Text=""})"},
        Accepted{"CharacterCodesNextToQuotedParts",
                 "object A: TA\n  Caption = 'a'#13#10'b'\n  Hint = #39\n  Text = #0'x'#255\nend",
                 R"(A:TA{Caption="a\x0d\x0ab" Hint="'" Text="\x00x\xff"})"},
        Accepted{"EightBitBytesAreKept", "object A: TA\n  Caption = '\xE9t\xE9 \x80'\nend",
                 R"(A:TA{Caption="\xe9t\xe9 \x80"})"},
        Accepted{"PlusJoinsStringsAcrossLines",
                 "object A: TA\n"
                 "  Caption = 'abc' +\n"
                 "    'def' +\n"
                 "    #13#10\n"
                 "  Hint = 'x'+'y'\n"
                 "end",
                 R"(A:TA{Caption="abcdef\x0d\x0a" Hint="xy"})"},
        Accepted{"Sets",
                 "object A: TA\n  Style = []\n  Font.Style = [fsBold, fsItalic]\n"
                 "  Anchors = [\n    akLeft,\n    akTop]\nend",
                 "A:TA{Style=[] Font.Style=[fsBold,fsItalic] Anchors=[akLeft,akTop]}"},
        Accepted{"Identifiers",
                 "object A: TA\n  Visible = True\n  ParentFont = False\n  Color = clSkyBlue\n"
                 "  Font.Charset = DEFAULT_CHARSET\n  OnClick = Button1Click\nend",
                 "A:TA{Visible=True ParentFont=False Color=clSkyBlue Font.Charset=DEFAULT_CHARSET "
                 "OnClick=Button1Click}"},
        Accepted{"CrLfTabsAndTrailingBlankLines",
                 "object A: TA\r\n\tLeft = 1\r\n\tCaption = 'x'\r\nend\r\n\r\n  \r\n",
                 R"(A:TA{Left=1 Caption="x"})"},
        Accepted{"KeywordsInAnyCaseAndLayoutFree", "OBJECT A:TA Left=1 object B:TB End END",
                 "A:TA{Left=1 B:TB{}}"}),
    [](const testing::TestParamInfo<Accepted>& testCase) { return testCase.param.name; });

struct Malformed {
  std::string name;
  std::string text;
  int line;
  std::string says; // a part of the message that tells what is wrong

  friend void PrintTo(const Malformed& c, std::ostream* out) { *out << c.name; }
};

class MalformedDescription : public testing::TestWithParam<Malformed> {};

TEST_P(MalformedDescription, ThrowsNamingTheLine) {
  const auto& c = GetParam();
  const std::string message =
      testing_support::MessageOf<EParserError>([&c] { ParseFormDescription(c.text); });
  EXPECT_EQ(
      message.rfind("Error reading form description: line " + std::to_string(c.line) + ": ", 0), 0u)
      << message;
  EXPECT_NE(message.find(c.says), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    FormDescription, MalformedDescription,
    testing::Values(
        Malformed{"EmptyText", "", 1, "expected 'object'"},
        Malformed{"PropertyBeforeTheObject", "Left = 1\nobject A: TA\nend", 1, "expected 'object'"},
        Malformed{"HeaderWithoutColon", "object A TA\nend", 1, "expected ':'"},
        Malformed{"HeaderWithoutName", "object : TA\nend", 1, "component name"},
        Malformed{"HeaderWithoutClass", "object A: 5\nend", 1, "class name"},
        Malformed{"BinaryData", "object A: TA\n  Icon.Data = {\n    0000\n  }\nend", 2,
                  "binary data"},
        Malformed{"Collection", "object A: TListView\n  Columns = <\n    item\n    end>\nend", 2,
                  "collections"},
        Malformed{"List", "object A: TMemo\n  Lines.Strings = (\n    'a')\nend", 2, "lists"},
        Malformed{"MissingEnd", "object A: TA\n  Left = 1\n", 2, "A from line 1 has no 'end'"},
        Malformed{"MissingEndOfTheOuterObject",
                  "object A: TA\n  object B: TB\n    Left = 1\n  end\n", 4,
                  "A from line 1 has no 'end'"},
        Malformed{"GarbageBetweenProperties", "object A: TA\n  Left = 1\n  ?\nend", 3,
                  "unexpected character '?'"},
        Malformed{"GarbageAsValue", "object A: TA\n  Left = @\nend", 2, "unexpected character"},
        Malformed{"ControlCharacter", "object A: TA\n\x01\nend", 2, "#1"},
        Malformed{"ByteOrderMark", "\xEF\xBB\xBFobject A: TA\nend", 1, "#239"},
        Malformed{"SecondTopLevelObject", "object A: TA\nend\nobject B: TB\nend", 3,
                  "after the end of A"},
        Malformed{"OneEndTooMany", "object A: TA\nend\nend", 3, "after the end of A"},
        Malformed{"UnterminatedString", "object A: TA\n  Caption = 'abc\n  Left = 1\nend", 2,
                  "unterminated string"},
        Malformed{"UnterminatedStringAtTheEnd", "object A: TA\n  Caption = 'abc", 2,
                  "unterminated string"},
        Malformed{"DoubledQuoteDoesNotCloseAString", "object A: TA\n  Caption = 'it''\nend", 2,
                  "unterminated string"},
        Malformed{"StringBrokenByCarriageReturn", "object A: TA\r\n  Caption = 'ab\rc'\r\nend", 2,
                  "unterminated string"},
        Malformed{"HashWithoutDigits", "object A: TA\n  Caption = 'a'#\nend", 2,
                  "character code after '#'"},
        Malformed{"CharacterCodeBeyondOneByte", "object A: TA\n  Caption = #256\nend", 2,
                  "#256 does not fit"},
        Malformed{"PlusFollowedByNumber", "object A: TA\n  Caption = 'a' +\n    5\nend", 3,
                  "expected a string after '+'"},
        Malformed{"PlusAtTheEnd", "object A: TA\n  Caption = 'a' +", 2,
                  "expected a string after '+'"},
        Malformed{"StringsSideBySideWithoutPlus", "object A: TA\n  Caption = 'a' 'b'\nend", 2,
                  "found a string"},
        Malformed{"MissingEquals", "object A: TA\n  Left 1\nend", 2, "expected '='"},
        Malformed{"MissingValue", "object A: TA\n  Left =\nend", 3, "expected a value"},
        Malformed{"ValueCutOff", "object A: TA\n  Left =", 2, "expected a value"},
        Malformed{"UnclosedSet", "object A: TA\n  Font.Style = [fsBold\nend", 3,
                  "expected ',' or ']'"},
        Malformed{"TrailingCommaInSet", "object A: TA\n  Font.Style = [fsBold,]\nend", 2,
                  "set element"},
        Malformed{"NumberInSet", "object A: TA\n  Style = [1]\nend", 2, "set element"},
        Malformed{"FloatingPointNumber", "object A: TA\n  Left = 1.5\nend", 2, "malformed number"},
        Malformed{"NumberRunningIntoLetters", "object A: TA\n  Left = 12px\nend", 2,
                  "malformed number"},
        Malformed{"NumberOutOfRange", "object A: TA\n  Tag = 9223372036854775808\nend", 2,
                  "out of range"},
        Malformed{"DotWithoutName", "object A: TA\n  Font. = 1\nend", 2, "after '.'"},
        Malformed{"PropertyAfterNestedObject",
                  "object A: TA\n  object B: TB\n  end\n  Left = 1\nend", 4,
                  "Left follows a nested object"},
        Malformed{"PropertyGivenTwice", "object A: TA\n  Left = 1\n  Left = 2\nend", 3,
                  "Left is given twice"}),
    [](const testing::TestParamInfo<Malformed>& testCase) { return testCase.param.name; });

TEST(FormDescription, DeepNestingIsRefusedWithoutExhaustingTheStack) {
  std::string text;
  for (int depth = 0; depth < 100000; ++depth)
    text += "object A: TA\n";
  const std::string message =
      testing_support::MessageOf<EParserError>([&text] { ParseFormDescription(text); });
  EXPECT_NE(message.find("nested too deeply"), std::string::npos) << message;
}

TEST(FormDescription, RemembersTheLineOfEveryObjectAndProperty) {
  const auto form = ParseFormDescription("\n"
                                         "object A: TA\n"
                                         "  Caption = 'one' +\n"
                                         "    'two'\n"
                                         "  Left = 1\n"
                                         "  object B: TB\n"
                                         "    Font.Style = [\n"
                                         "      fsBold]\n"
                                         "    Top = 2\n"
                                         "  end\n"
                                         "end\n");
  EXPECT_EQ(form.line, 2);
  ASSERT_EQ(form.properties.size(), 2u);
  EXPECT_EQ(form.properties[0].line, 3);
  EXPECT_EQ(form.properties[1].line, 5);
  ASSERT_EQ(form.children.size(), 1u);
  const auto& child = form.children[0];
  EXPECT_EQ(child.line, 6);
  ASSERT_EQ(child.properties.size(), 2u);
  EXPECT_EQ(child.properties[0].line, 7);
  EXPECT_EQ(child.properties[1].line, 9);
}

TEST(FormDescription, FindLooksAtTheObjectsOwnPropertiesByWholeName) {
  const auto form = ParseFormDescription("object A: TA\n"
                                         "  Font.Height = -11\n"
                                         "  Caption = 'x'\n"
                                         "  object B: TB\n"
                                         "    Left = 5\n"
                                         "  end\n"
                                         "end");
  const auto* height = form.Find("Font.Height");
  ASSERT_NE(height, nullptr);
  EXPECT_EQ(height->value.kind, forms::dfm::Value::Kind::Integer);
  EXPECT_EQ(height->value.integer, -11);
  ASSERT_NE(form.Find("Caption"), nullptr);
  EXPECT_EQ(form.Find("Caption")->value.text, "x");
  EXPECT_EQ(form.Find("Font"), nullptr);
  EXPECT_EQ(form.Find("Height"), nullptr);
  EXPECT_EQ(form.Find("Left"), nullptr) << "a child's property is not the parent's";
  ASSERT_NE(form.children[0].Find("Left"), nullptr);
}

} // namespace
