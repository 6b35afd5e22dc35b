#pragma once
#include <string_view>

namespace cli {

enum class Stream { Out, Err };

// Standard output and standard error: the program's narrow text in, what the system needs out.
// A test puts its own in place to see what a failing stream does to a run.
class Streams {
public:
  virtual ~Streams() = default;
  // Writes all of `text`, lines ending in "\n"; 0, or the system's code for why the stream
  // did not take all of it.
  virtual int Write(Stream stream, std::string_view text) = 0;
  // At the end of the run, so that a failure that shows only then is seen; 0 or the code.
  virtual int Close(Stream stream) = 0;
  // Whether the stream is a terminal (a console), where a line can be rewritten in place.
  virtual bool IsTerminal(Stream) const { return false; }
};

// The process's own standard output and standard error.
Streams& SystemStreams();

} // namespace cli
