// The clock field: the clock text of one reading per tick, from the first tick a second after
// creation on, and whatever the user typed gone at the next tick.
#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "FormFixture.h"
#include "Keyboard.h"
#include "Probe.h"
#include "forms/Application.h"
#include "rtl/DateTime.h"

namespace ui_testing {
namespace {

std::string ClockField() {
  return WindowText(Window("Edit1"));
}

class UiClock : public FormTest {};

TEST_F(UiClock, ATickShowsTheClockTextOfThatInstant) {
  Open();
  const struct {
    rtl::TDateTime instant;
    const char* text;
  } cases[] = {
      {{2018, 12, 31, 23, 59, 59}, "       2018:12:31  23:59:59"},
      {{2019, 1, 1, 0, 0, 0}, "       2019:01:01  00:00:00"},
      {{1999, 2, 3, 4, 5, 6}, "       1999:02:03  04:05:06"},
      {{9999, 10, 11, 12, 13, 14}, "       9999:10:11  12:13:14"},
  };
  for (const auto& tick : cases) {
    rtl::ScopedClock clock([&] { return tick.instant; });
    Form1->Timer1Timer(Form1->Timer1);
    EXPECT_EQ(ClockField(), tick.text);
  }
}

// The clock as the ticks read it: each reading one instant further along `instants`, the last
// one repeated.
class ReadingsClock {
public:
  explicit ReadingsClock(std::vector<rtl::TDateTime> instants)
      : instants_(std::move(instants)),
        clock_([this] { return instants_[std::min(readings_++, instants_.size() - 1)]; }) {}
  std::size_t Readings() const { return readings_; }

private:
  std::vector<rtl::TDateTime> instants_;
  std::size_t readings_ = 0;
  rtl::ScopedClock clock_;
};

TEST_F(UiClock, RealTicksGoFromThreeBlanksAcrossTheTurnOfTheYear) {
  ReadingsClock clock({{2018, 12, 31, 23, 59, 59}, {2019, 1, 1, 0, 0, 0}});
  const auto created = std::chrono::steady_clock::now();
  Open();
  Show();
  std::vector<std::string> seen{ClockField()};
  const auto record = [&] {
    if (ClockField() != seen.back())
      seen.push_back(ClockField());
  };
  ASSERT_TRUE(PumpUntil([&] { return record(), seen.size() == 2; }, 3s)) << "no tick came";
  EXPECT_GE(std::chrono::steady_clock::now() - created, 900ms) << "the first tick came early";
  ASSERT_TRUE(PumpUntil([&] { return record(), seen.size() == 3; }, 3s));
  EXPECT_EQ(seen, (std::vector<std::string>{"   ", "       2018:12:31  23:59:59",
                                            "       2019:01:01  00:00:00"}));
  EXPECT_EQ(clock.Readings(), 2u) << "one reading of the clock per tick";
  EXPECT_TRUE(errors.empty());
}

struct Typing {
  const char* name;
  std::function<void(Keyboard&)> type;
};

// Rows print as their names, not as the bytes of the object.
void PrintTo(const Typing& row, std::ostream* out) {
  *out << row.name;
}

const Typing kTypings[] = {
    {"SetText", [](Keyboard&) { ::SetWindowTextA(Window("Edit1"), "typed"); }},
    {"Characters",
     [](Keyboard&) {
       for (const char c : std::string("typed"))
         ::SendMessageA(Window("Edit1"), WM_CHAR, static_cast<WPARAM>(c), 1);
     }},
    {"Keys",
     [](Keyboard& keys) {
       ::SetFocus(Window("Edit1"));
       keys.Press(VK_END);
       for (const char key : std::string("TYPED"))
         keys.Press(static_cast<WORD>(key));
     }},
};

class UiClockTyping : public FormTest, public ::testing::WithParamInterface<Typing> {};

TEST_P(UiClockTyping, TypedTextIsReplacedAtTheNextTick) {
  ReadingsClock clock({{2020, 2, 29, 8, 0, 1}, {2020, 2, 29, 8, 0, 2}});
  Open();
  Show();
  ASSERT_TRUE(PumpUntil([] { return ClockField() == "       2020:02:29  08:00:01"; }, 3s));
  Keyboard keys;
  GetParam().type(keys);
  const std::string typed = ClockField();
  EXPECT_NE(typed.find_first_of("tT"), std::string::npos) << typed;
  EXPECT_TRUE(PumpUntil([] { return ClockField() == "       2020:02:29  08:00:02"; }, 3s))
      << ClockField();
}

INSTANTIATE_TEST_SUITE_P(Ways, UiClockTyping, ::testing::ValuesIn(kTypings),
                         [](const auto& test) { return std::string(test.param.name); });

// Where the caret and the selection are before a tick, and how they must answer a key after it.
struct Placing {
  const char* name;
  std::vector<std::pair<WORD, bool>> keys; // each key, and whether Shift is held
  DWORD start, end;
  std::pair<WORD, bool> probe; // a key that extends the selection from the caret
  DWORD startAfterProbe, endAfterProbe;
};

void PrintTo(const Placing& row, std::ostream* out) {
  *out << row.name;
}

std::vector<std::pair<WORD, bool>> Repeated(std::pair<WORD, bool> first, WORD key, bool shift,
                                            int times) {
  std::vector<std::pair<WORD, bool>> keys{first};
  keys.insert(keys.end(), static_cast<std::size_t>(times), {key, shift});
  return keys;
}

const Placing kPlacings[] = {
    {"CaretAtTheEnd", {{VK_END, false}}, 27, 27, {VK_LEFT, true}, 26, 27},
    {"CaretInTheMiddle",
     Repeated({VK_HOME, false}, VK_RIGHT, false, 9),
     9,
     9,
     {VK_RIGHT, true},
     9,
     10},
    {"SelectedForwards",
     Repeated({VK_HOME, false}, VK_RIGHT, true, 4),
     0,
     4,
     {VK_RIGHT, true},
     0,
     5},
    // The caret at the selection's start: Shift+Left grows the selection there.
    {"SelectedBackwards",
     Repeated({VK_END, false}, VK_LEFT, true, 8),
     19,
     27,
     {VK_LEFT, true},
     18,
     27},
};

std::pair<DWORD, DWORD> Selection() {
  DWORD start = 0, end = 0;
  ::SendMessageA(Window("Edit1"), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
  return {start, end};
}

class UiClockCaret : public FormTest, public ::testing::WithParamInterface<Placing> {};

// A screen reader follows the caret: a tick must leave it, and the selection, where they were.
TEST_P(UiClockCaret, TicksLeaveTheCaretAndTheSelectionWhereTheUserPutThem) {
  const Placing& row = GetParam();
  // Real ticks come in between too, and read the same instant until the test moves it on.
  rtl::TDateTime now{2021, 6, 7, 8, 9, 10};
  rtl::ScopedClock clock([&] { return now; });
  Open();
  Show();
  Form1->Timer1Timer(Form1->Timer1);
  ::SetFocus(Window("Edit1"));
  Keyboard keys;
  for (const auto& [key, shift] : row.keys)
    ASSERT_TRUE(shift ? keys.Press(key, {VK_SHIFT}) : keys.Press(key));
  ASSERT_EQ(Selection(), std::pair(row.start, row.end));
  for (int tick = 0; tick < 2; ++tick) {
    const std::string before = ClockField();
    ++now.second;
    Form1->Timer1Timer(Form1->Timer1);
    ASSERT_NE(ClockField(), before);
    EXPECT_EQ(Selection(), std::pair(row.start, row.end)) << "after tick " << tick + 1;
  }
  const auto [key, shift] = row.probe;
  ASSERT_TRUE(shift ? keys.Press(key, {VK_SHIFT}) : keys.Press(key));
  EXPECT_EQ(Selection(), std::pair(row.startAfterProbe, row.endAfterProbe));
}

INSTANTIATE_TEST_SUITE_P(Placings, UiClockCaret, ::testing::ValuesIn(kPlacings),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace ui_testing
