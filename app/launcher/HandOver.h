#pragma once

#include "launcher/LaunchBuffer.h"

#include <cstddef>
#include <cstdint>

// A later start hands its command line to the running instance without Qt: loading Qt Core and
// Network (with ICU) took about two thirds of such a start, which a hotkey tool pays on every
// command. Speaks InstanceChannel's frame; anything it is not sure of is left to that channel.
namespace HandOver {

enum class Result
{
    HandedOver,    // the running instance took the command line
    NotHandedOver, // it was reached but did not answer: sent perhaps, never to be sent again
    NotTried,      // no instance listens here, or this path cannot tell: InstanceChannel decides
};

// InstanceChannel's frame: magic, sender and length (big-endian), then the message.
constexpr uint32_t kMagic = 0x564c4d31; // "VLM1"
constexpr char kAck = 'A';
constexpr uint32_t kMaxMessage = 16 * 1024 * 1024;
constexpr int kAnswerWaitMs = 5000;
// What InstanceChannel::serverName() names for the program "Velmo" without user data.
constexpr const char* kSocketName = "single-cf42d308fde86954.sock";

// The socket in `runtimeDir` (XDG_RUNTIME_DIR) when Qt would take that folder as it is (an
// absolute folder of this user, for this user alone); false, with `path` empty, otherwise.
bool socketPath(const char* runtimeDir, LaunchBuffer* path);

// The arguments as a JSON array of strings; false when one is no valid UTF-8 (Qt would replace
// its bytes, this path leaves such a line to it) or the memory ran out.
bool encodeArguments(int argc, char** argv, LaunchBuffer* json);

bool frame(uint32_t senderId, const char* message, size_t size, LaunchBuffer* out);

// Sends `message` to the instance at `path`, each step waiting up to `timeoutMs` and the answer
// at least kAnswerWaitMs.
Result send(const char* path, uint32_t senderId, const char* message, size_t size, int timeoutMs);

} // namespace HandOver
