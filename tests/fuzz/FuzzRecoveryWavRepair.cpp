// Fuzz target: the WAV repair of an interrupted recording. Any bytes either give no copy, or a
// copy that declares its own sizes, keeps the input's header and audio bytes, holds whole audio
// frames only, and needs no repair itself.
#include "recording/RecordingWavRepair.h"

#include "FuzzSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    velmo_fuzz::silenceQtMessages();
    static QTemporaryDir dir;
    const QByteArray bytes = velmo_fuzz::inputBytes(data, size);
    const QString input = dir.filePath("in.wav");
    const QString output = dir.filePath("out.wav");
    const QString again = dir.filePath("again.wav");
    QFile::remove(output);
    {
        QFile file(input);
        VELMO_FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         file.write(bytes) == bytes.size());
    }
    const auto result = RecordingRecoveryManager::repairWavFile(input, output);
    VELMO_FUZZ_CHECK(readAll(input) == bytes);
    if (!result.ok) {
        VELMO_FUZZ_CHECK(!QFile::exists(output));
        return 0;
    }
    VELMO_FUZZ_CHECK(result.error.isEmpty());
    const QByteArray repaired = readAll(output);
    VELMO_FUZZ_CHECK(repaired.size() >= 12 && repaired.size() <= bytes.size());
    VELMO_FUZZ_CHECK(qFromLittleEndian<quint32>(repaired.constData() + 4) == quint32(repaired.size() - 8));
    // Apart from the two size fields the copy is the input's beginning.
    int differing = 0;
    for (int i = 0; i < repaired.size(); ++i) {
        differing += repaired[i] != bytes[i];
    }
    VELMO_FUZZ_CHECK(differing <= 8);
    const auto second = RecordingRecoveryManager::repairWavFile(output, again);
    VELMO_FUZZ_CHECK(!second.ok && second.error.isEmpty() && !QFile::exists(again));
    return 0;
}
