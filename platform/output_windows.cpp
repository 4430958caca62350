#include <windows.h>

#include <system_error>

#include "platform/output.hpp"

namespace platform {
namespace {

bool NobodyReceives(DWORD error) {
  return error == ERROR_INVALID_HANDLE ||    // none given, or closed
         error == ERROR_ACCESS_DENIED ||     // read-only
         error == ERROR_BROKEN_PIPE ||       // the reader has gone
         error == ERROR_NO_DATA ||           // the reader is going
         error == ERROR_PIPE_NOT_CONNECTED;  // the reader has gone, as Wine puts it
}

WriteFailure Write(DWORD stream, std::string_view text) {
  // WriteFile, because the C runtime would put a carriage return before each line feed.
  const auto size = static_cast<DWORD>(text.size());
  DWORD written = 0;
  if (WriteFile(GetStdHandle(stream), text.data(), size, &written, nullptr)) {
    if (written == size) return std::nullopt;
    return "";  // A short write sets no error.
  }
  const DWORD error = GetLastError();
  if (NobodyReceives(error)) return std::nullopt;
  // Some of Windows' messages hold line breaks, and a reason is one line.
  const std::string message = std::system_category().message(static_cast<int>(error));
  return message.substr(0, message.find_first_of("\r\n"));
}

}  // namespace

// Windows raises no signal for a failed write.
void SurviveFailedWrites() {}

WriteFailure WriteOutput(std::string_view text) { return Write(STD_OUTPUT_HANDLE, text); }

void WriteError(std::string_view text) { Write(STD_ERROR_HANDLE, text); }

}  // namespace platform
