// Fuzz target: what a later start hands the running instance: the channel's frame and the
// arguments message inside it. A header is read only when whole, ours and of a bounded length;
// a frame read is the frame the sender writes for it, and an argument list read is the list the
// sender encodes for it. The launcher's own encoder takes the input's bytes as a command line
// (NUL between arguments): what it encodes reads back as the same text, and it refuses exactly
// the lines with an argument that is no valid UTF-8.
#include "FuzzSupport.h"

#include "base/ArgumentsMessage.h"
#include "launcher/HandOver.h"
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
    LaunchBuffer launched;
    VELMO_FUZZ_CHECK(HandOver::encodeArguments(int(args.size()), argv.data(), &launched));
    VELMO_FUZZ_CHECK(DecodeArgumentsMessage(QByteArray(launched.data(), int(launched.size()))) == args);
}

void checkLauncherLine(const QByteArray& bytes)
{
    QList<QByteArray> storage = bytes.split('\0');
    std::vector<char*> argv;
    QStringList expected;
    bool allUtf8 = true;
    for (QByteArray& arg : storage) {
        argv.push_back(arg.data());
        const QString text = QString::fromUtf8(arg);
        allUtf8 = allUtf8 && text.toUtf8() == arg;
        expected << text;
    }
    LaunchBuffer json;
    const bool encoded = HandOver::encodeArguments(int(argv.size()), argv.data(), &json);
    VELMO_FUZZ_CHECK(encoded == allUtf8);
    if (encoded) {
        VELMO_FUZZ_CHECK(DecodeArgumentsMessage(QByteArray(json.data(), int(json.size()))) == expected);
    }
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
    checkLauncherLine(bytes);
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
