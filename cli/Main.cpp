/*
 * Parses the arguments into either a ready reply or a request to run, and lets Printer::Finish
 * settle the exit status on both paths.
 */
#include "cli/Main.h"

#include <exception>
#include <utility>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Printer.h"

namespace cli {

int Main(std::vector<std::string> arguments, Streams& streams,
         const std::optional<UnusableArgument>& unusable) {
  Printer printer(streams);
  // Stays 1 when an exception ends the parsing or the run before a status is assigned.
  int status = 1;
  try {
    const auto parsed = ParseArguments(std::move(arguments), unusable);
    if (const auto* reply = std::get_if<Reply>(&parsed)) {
      printer.Text(reply->status == 0 ? Stream::Out : Stream::Err, reply->text);
      status = reply->status;
    } else {
      status = Run(std::get<Request>(parsed), printer);
    }
  } catch (const std::exception& error) {
    printer.Error(error.what());
  }
  return printer.Finish(status);
}

} // namespace cli
