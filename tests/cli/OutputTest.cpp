// A report that does not reach its reader is a failure: through the real program onto a full
// device, and through the program's streams on every system.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/Main.h"
#include "cli/Zedcfg.h"
#include "rtl/SysError.h"
#include "support/ErrorCodes.h"

namespace cli_tests {
namespace {

namespace fs = std::filesystem;

// Standard output and error kept in memory, each failing from its `failAt`-th write on (counted
// from 1, the close at the end being the last), with `code`.
class FailingStreams final : public cli::Streams {
public:
  struct Failure {
    int failAt = 0; // 0: never
    int code = testing_support::kIoError;
  };
  FailingStreams(Failure out, Failure err) {
    out_.failure = out;
    err_.failure = err;
  }

  int Write(cli::Stream stream, std::string_view text) override {
    auto& side = SideOf(stream);
    if (const int code = Call(side))
      return code;
    side.text += text;
    return 0;
  }
  int Close(cli::Stream stream) override {
    auto& side = SideOf(stream);
    side.closed = true;
    return Call(side);
  }

  std::string Out() const { return out_.text; }
  std::string Err() const { return err_.text; }
  bool BothClosed() const { return out_.closed && err_.closed; }

private:
  struct Side {
    Failure failure;
    std::string text;
    int calls = 0;
    bool closed = false;
  };
  Side& SideOf(cli::Stream stream) { return stream == cli::Stream::Out ? out_ : err_; }
  static int Call(Side& side) {
    ++side.calls;
    const auto& failure = side.failure;
    return failure.failAt > 0 && side.calls >= failure.failAt ? failure.code : 0;
  }
  Side out_, err_;
};

constexpr FailingStreams::Failure kNever{0, testing_support::kIoError};
constexpr FailingStreams::Failure FailsAt(int call) {
  return {call, testing_support::kIoError};
}

const std::string kIoErrorText = rtl::SysErrorMessage(testing_support::kIoError);

struct StreamCase {
  const char* name;
  FailingStreams::Failure out, err;
  std::string errText; // what reaches standard error
};

void PrintTo(const StreamCase& row, std::ostream* out) {
  *out << row.name;
}

// Two folders, so two lines and two writes on standard output, then its close.
const StreamCase kStreamCases[] = {
    {"FirstLineLost", FailsAt(1), kNever, "zedcfg: write error: " + kIoErrorText + "\n"},
    {"SecondLineLost", FailsAt(2), kNever, "zedcfg: write error: " + kIoErrorText + "\n"},
    {"LostAtTheClose", FailsAt(3), kNever, "zedcfg: write error: " + kIoErrorText + "\n"},
    {"ErrorStreamLostToo", FailsAt(1), FailsAt(1), ""},
    {"OnlyTheErrorStreamLost", kNever, FailsAt(1), ""},
};

class LostReports : public Zedcfg, public testing::WithParamInterface<StreamCase> {};

TEST_P(LostReports, FailTheRunAndAreToldOnStandardErrorIfItStillTakesText) {
  const auto& row = GetParam();
  for (const char* card : {"a", "b"})
    fs::create_directory(card);
  FailingStreams streams(row.out, row.err);
  // One folder that fails, so that standard error has its own line to lose.
  const int status = cli::Main({"default", "--at", kAt, "a", "gone", "b"}, streams);
  EXPECT_EQ(status, 1);
  const std::string gone =
      "zedcfg: gone: " + rtl::SysErrorMessage(testing_support::kNoEntryError) + "\n";
  EXPECT_EQ(streams.Err(), row.err.failAt == 0 ? gone + row.errText : "");
  EXPECT_TRUE(streams.BothClosed());
  // The files are written all the same: only the report was lost.
  for (const char* card : {"a", "b"})
    EXPECT_EQ(ReadBytes(fs::path(card) / "usercfg.txt"), DefaultConfigurationText(kDateTime));
}

INSTANTIATE_TEST_SUITE_P(Zedcfg, LostReports, testing::ValuesIn(kStreamCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Zedcfg, AStatusOfSuccessNeedsBothStreams) {
  fs::create_directory("a");
  FailingStreams fine(kNever, kNever);
  EXPECT_EQ(cli::Main({"default", "--at", kAt, "a"}, fine), 0);
  EXPECT_EQ(fine.Out(), "a: default configuration; " + kClock + "\n");
  EXPECT_EQ(fine.Err(), "");

  // A usage error is told on standard error alone; with that lost, 1 rather than 2.
  FailingStreams usage(kNever, kNever);
  EXPECT_EQ(cli::Main({"frobnicate"}, usage), 2);
  FailingStreams lostUsage(kNever, FailsAt(1));
  EXPECT_EQ(cli::Main({"frobnicate"}, lostUsage), 1);
}

#ifndef _WIN32
TEST_F(Zedcfg, AReportOntoAFullDeviceFailsEveryCommand) {
  fs::create_directory("card");
  const std::vector<std::vector<std::string>> commands{{"write", "--at", kAt, "card"},
                                                       {"default", "--at", kAt, "card"},
                                                       {"show", "card"},
                                                       {"--help"},
                                                       {"--version"}};
  for (const auto& arguments : commands) {
    const auto run = testing_support::RunProgramInto(
        "/dev/full", testing_support::BuiltProgram(ZEDCFG_EXE), arguments);
    EXPECT_EQ(run.status, 1) << arguments.front();
    EXPECT_EQ(run.err, "zedcfg: write error: No space left on device\n") << arguments.front();
  }
  // What was to be written was written.
  EXPECT_EQ(ReadBytes("card/usercfg.txt"), DefaultConfigurationText(kDateTime));
}
#endif

} // namespace
} // namespace cli_tests
