#pragma once
#include <string_view>

#include "cli/Streams.h"

namespace cli {

// What a run tells, on its two streams, and what that does to its status: a report that was
// lost is a failure like any other, as the standard tools have it.
class Printer {
public:
  explicit Printer(Streams& streams) : streams_(streams) {}
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // `text` as it is, on standard output or standard error.
  void Text(Stream stream, std::string_view text);
  // One line of the report, on standard output. It and Error carry names and texts from
  // outside (labels, mount points, folders, the system's reasons): each goes through
  // TerminalText.
  void Line(std::string_view line);
  // "zedcfg: <message>", on standard error.
  void Error(std::string_view message);

  // Whether standard error is a terminal, where a line can be rewritten in place.
  bool ErrorsOnTerminal() const { return streams_.IsTerminal(Stream::Err); }

  // Closes both streams and gives the status to exit with: `status`, or 1 when any text did
  // not reach its stream. A failure of standard output is told on standard error as
  // "zedcfg: write error: <reason>"; one of standard error itself cannot be told.
  int Finish(int status);

private:
  Streams& streams_;
  int outError_ = 0; // the first failure of standard output; nothing more is sent there
  int errError_ = 0; // the same for standard error
};

} // namespace cli
