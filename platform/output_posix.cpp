#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <system_error>

#include "platform/output.hpp"

namespace platform {
namespace {

bool NobodyReceives(int error) {
  return error == EBADF ||  // closed or read-only
         error == EPIPE;    // the reader has gone
}

WriteFailure Write(int stream, std::string_view text) {
  const ssize_t written = write(stream, text.data(), text.size());
  if (written == std::ssize(text)) return std::nullopt;
  if (written >= 0) return "";  // A short write sets no errno.
  const int error = errno;
  if (NobodyReceives(error)) return std::nullopt;
  return std::system_category().message(error);
}

}  // namespace

void SurviveFailedWrites() {
  // Either signal would end the process; ignored, it becomes an error from write().
  std::signal(SIGPIPE, SIG_IGN);  // the reader has gone
  std::signal(SIGXFSZ, SIG_IGN);  // the file size limit is reached
}

WriteFailure WriteOutput(std::string_view text) { return Write(STDOUT_FILENO, text); }

void WriteError(std::string_view text) { Write(STDERR_FILENO, text); }

}  // namespace platform
