// Unbuffered writes to the standard streams, byte for byte: no carriage return is added.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// No value if all is well; otherwise the system's reason in one line, or "" where it gives none.
using WriteFailure = std::optional<std::string>;

// Keeps a failed write from ending the process. Call it before the first write.
void SurviveFailedWrites();

// Hands `text` to standard output in one write, never retried. It is no failure that nobody is
// there to receive it.
//   a missing, closed or read-only stream -> no value
//   a pipe whose reader has gone          -> no value
//   a full device                         -> "No space left on device", or the like
//   a short write                         -> ""
[[nodiscard]] WriteFailure WriteOutput(std::string_view text);

// Hands `text` to standard error in one write. A failure has nowhere left to be reported.
void WriteError(std::string_view text);

}  // namespace platform
