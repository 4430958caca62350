// The states of standard output that a Linux shell cannot set up for a Windows program.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/output.hpp"

namespace {

constexpr DWORD kPipeSize = 16;

// Writes more than a pipe holds, with `handle` standing in for standard output.
platform::WriteFailure WriteTo(HANDLE handle) {
  HANDLE original = GetStdHandle(STD_OUTPUT_HANDLE);
  SetStdHandle(STD_OUTPUT_HANDLE, handle);
  platform::WriteFailure failure = platform::WriteOutput(std::string(2 * kPipeSize, 'x'));
  SetStdHandle(STD_OUTPUT_HANDLE, original);
  return failure;
}

TEST(WriteOutput, NobodyToReceiveIsNoFailure) {
  EXPECT_EQ(WriteTo(nullptr), std::nullopt) << "none given";
  EXPECT_EQ(WriteTo(INVALID_HANDLE_VALUE), std::nullopt) << "invalid";

  HANDLE reader = nullptr;
  HANDLE writer = nullptr;
  ASSERT_TRUE(CreatePipe(&reader, &writer, nullptr, kPipeSize));
  EXPECT_EQ(WriteTo(reader), std::nullopt) << "read-only";
  CloseHandle(reader);
  EXPECT_EQ(WriteTo(writer), std::nullopt) << "the reader has gone";
  CloseHandle(writer);
  EXPECT_EQ(WriteTo(writer), std::nullopt) << "closed";
}

TEST(WriteOutput, AShortWriteFailsWithoutAReason) {
  HANDLE reader = nullptr;
  HANDLE writer = nullptr;
  ASSERT_TRUE(CreatePipe(&reader, &writer, nullptr, kPipeSize));
  DWORD mode = PIPE_NOWAIT;
  ASSERT_TRUE(SetNamedPipeHandleState(writer, &mode, nullptr, nullptr));
  EXPECT_EQ(WriteTo(writer), "");
  CloseHandle(reader);
  CloseHandle(writer);
}

}  // namespace
