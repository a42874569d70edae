// Fuzz target: the files of a recording's mouse track. Any bytes read as an event list give
// frame-ordered records within the frame limits, one per object of a JSON array; read as a cursor
// list they give only image names that stay directly inside the cursor folder.
#include "FuzzSupport.h"

#include "movie/playback/MouseTrackFiles.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = velmo_fuzz::inputBytes(data, size);
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);

    bool ok = false;
    const QVector<MouseActionRecord> events = MouseTrackFiles::readEvents(bytes, QStringLiteral("move"), &ok);
    VELMO_FUZZ_CHECK(ok == doc.isArray());
    int objects = 0;
    for (const QJsonValue& v : doc.array()) {
        objects += v.isObject();
    }
    VELMO_FUZZ_CHECK(events.size() == objects);
    for (int i = 0; i < events.size(); ++i) {
        VELMO_FUZZ_CHECK(qAbs(events.at(i).frame) <= MouseTrackFiles::FrameLimit);
        VELMO_FUZZ_CHECK(i == 0 || events.at(i - 1).frame <= events.at(i).frame);
    }

    const MouseTrackFiles::CursorList cursors = MouseTrackFiles::readCursors(bytes);
    VELMO_FUZZ_CHECK(cursors.ok == doc.isObject());
    const int listed = doc.object().value(QLatin1String("cursors")).toArray().size();
    VELMO_FUZZ_CHECK(cursors.entries.size() + cursors.rejectedNames.size() <= listed);
    const QString folder = QStringLiteral("/recording/Mouse/cursors");
    for (const MouseTrackFiles::CursorEntry& entry : cursors.entries) {
        const QString joined = QDir::cleanPath(QDir(folder).filePath(entry.fileName));
        VELMO_FUZZ_CHECK(joined.startsWith(folder + QLatin1Char('/')));
        VELMO_FUZZ_CHECK(joined.mid(folder.size() + 1) == entry.fileName);
        VELMO_FUZZ_CHECK(!entry.fileName.contains(QLatin1Char('\\')));
        VELMO_FUZZ_CHECK(entry.pixelRatio == 0 || (entry.pixelRatio > 0 && entry.pixelRatio <= 64));
    }
    return 0;
}
