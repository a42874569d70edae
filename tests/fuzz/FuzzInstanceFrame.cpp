// Fuzz target: what a later start hands the running instance: the channel's frame and the
// arguments message inside it. A header is read only when whole, ours and of a bounded length;
// a frame read is the frame the sender writes for it, and an argument list read is the list the
// sender encodes for it.
#include "FuzzSupport.h"

#include "base/ArgumentsMessage.h"
#include "platform/kits/InstanceChannel.h"

#include <QStringList>

#include <vector>

namespace {

// Whether the list can travel as a command line: no NUL, and text that survives UTF-8.
bool isCommandLine(const QStringList& args)
{
    for (const QString& arg : args) {
        if (arg.contains(QChar(0)) || QString::fromUtf8(arg.toUtf8()) != arg) {
            return false;
        }
    }
    return true;
}

void checkArguments(const QByteArray& message)
{
    const QStringList args = DecodeArgumentsMessage(message);
    if (args.isEmpty() || !isCommandLine(args)) {
        return;
    }
    std::vector<QByteArray> storage;
    std::vector<char*> argv;
    for (const QString& arg : args) {
        storage.push_back(arg.toUtf8());
    }
    for (QByteArray& arg : storage) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    const QByteArray encoded = EncodeArgumentsMessage(int(args.size()), argv.data());
    VELMO_FUZZ_CHECK(DecodeArgumentsMessage(encoded) == args);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = velmo_fuzz::inputBytes(data, size);
    quint32 id = 0;
    quint32 length = 0;
    const bool header = InstanceChannel::readFrameHeader(bytes, &id, &length);
    if (!header) {
        // The body alone, as the message a frame could have carried.
        checkArguments(bytes);
        return 0;
    }
    VELMO_FUZZ_CHECK(bytes.size() >= InstanceChannel::kHeaderSize && length <= InstanceChannel::kMaxMessage);
    if (bytes.size() < InstanceChannel::kHeaderSize + qint64(length)) {
        return 0;
    }
    const QByteArray message = bytes.mid(int(InstanceChannel::kHeaderSize), int(length));
    VELMO_FUZZ_CHECK(InstanceChannel::encodeFrame(id, message) ==
                     bytes.left(int(InstanceChannel::kHeaderSize + length)));
    checkArguments(message);
    return 0;
}
