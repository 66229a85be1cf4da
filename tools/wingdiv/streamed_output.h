#pragma once
// Standard output written in parts as a stream computes them: gathered, and
// written out when much has gathered or when the stream waits for its next
// part, so that the first results appear at once and a long stream costs
// few writes.
#include <string>
#include <string_view>

namespace wingdiv {

class StreamedOutput {
 public:
  // Gathers the text; writes out once enough has gathered. False once a
  // write has failed.
  bool add(std::string_view text);

  // Writes out what has gathered. False once a write has failed, after the
  // message on standard error (only the first failure has one).
  bool flush();

  // Flushes; 0, or 1 when any write failed.
  int finish();

 private:
  std::string gathered_;
  bool failed_ = false;
};

}  // namespace wingdiv
