/*
 * Sends text to the two streams and remembers the first error code of each, which Finish turns
 * into the exit status.
 */
#include "cli/Printer.h"

#include <string>

#include "cli/Messages.h"
#include "cli/TerminalText.h"
#include "settings/ErrorTexts.h"

namespace cli {

void Printer::Text(Stream stream, std::string_view text) {
  int& error = stream == Stream::Out ? outError_ : errError_;
  if (error == 0)
    error = streams_.Write(stream, text);
}

void Printer::Line(std::string_view line) {
  // The line break is added after TerminalText, which would turn it into an escape.
  Text(Stream::Out, TerminalText(line) + '\n');
}

void Printer::Error(std::string_view message) {
  Text(Stream::Err, "zedcfg: " + TerminalText(message) + '\n');
}

int Printer::Finish(int status) {
  // Closed whether or not they failed before; the first failure is the one told.
  const int outClose = streams_.Close(Stream::Out);
  if (outError_ == 0)
    outError_ = outClose;
  if (outError_ != 0)
    Error(Messages().Text("cli.writeError",
                          {{"reason", settings::SystemReason(outError_, Messages())}}));
  // Closed last, because the message about standard output still has to go through it.
  const int errClose = streams_.Close(Stream::Err);
  if (errError_ == 0)
    errError_ = errClose;
  return outError_ != 0 || errError_ != 0 ? 1 : status;
}

} // namespace cli
