#include "pins/kinds/winroi/ParkedWindowJournal.h"

#include "platform/desktop/DesktopModel.h"
#include "platform/files/SafeFile.h"
#include "utils/FileUtils.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ParkedWindowJournalDetail {
// Far more than one user pins at once; a longer file is damaged.
constexpr int kMaxRecords = 256;
constexpr int kCoordinateLimit = 1 << 24;

bool readCoordinate(const QJsonObject& o, const char* key, int& out)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble()) {
        return false;
    }
    const double d = v.toDouble();
    if (!(d >= -kCoordinateLimit && d <= kCoordinateLimit) || d != double(int(d))) {
        return false;
    }
    out = int(d);
    return true;
}
} // namespace ParkedWindowJournalDetail

QString ParkedWindowJournal::filePath()
{
    return pathAppend(getAppDataPath(AppDirData), QStringLiteral("ParkedWindows.json"));
}

QList<ParkedWindowRecord> ParkedWindowJournal::parse(const QByteArray& bytes)
{
    using namespace ParkedWindowJournalDetail;
    QList<ParkedWindowRecord> records;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isArray()) {
        return records;
    }
    const QJsonArray array = doc.array();
    for (const QJsonValue& value : array) {
        if (records.size() >= kMaxRecords) {
            break;
        }
        const QJsonObject o = value.toObject();
        ParkedWindowRecord r;
        bool okWindow = false;
        bool okPid = false;
        r.window = o.value(QLatin1String("window")).toString().toULongLong(&okWindow, 10);
        r.pid = o.value(QLatin1String("pid")).toString().toLongLong(&okPid, 10);
        r.className = o.value(QLatin1String("class")).toString();
        int x = 0, y = 0, w = 0, h = 0, cw = 0, ch = 0;
        if (!okWindow || r.window == 0 || r.window > 0xffffffffULL || !okPid || r.pid < 0 ||
            !readCoordinate(o, "x", x) || !readCoordinate(o, "y", y) || !readCoordinate(o, "width", w) ||
            !readCoordinate(o, "height", h) || !readCoordinate(o, "clientWidth", cw) ||
            !readCoordinate(o, "clientHeight", ch) || w <= 0 || h <= 0 || cw <= 0 || ch <= 0) {
            continue;
        }
        r.state.outer = QRect(x, y, w, h);
        r.state.clientSize = QSize(cw, ch);
        r.state.maximizedVert = o.value(QLatin1String("maximizedVert")).toBool();
        r.state.maximizedHorz = o.value(QLatin1String("maximizedHorz")).toBool();
        r.state.above = o.value(QLatin1String("above")).toBool();
        r.state.skipTaskbar = o.value(QLatin1String("skipTaskbar")).toBool();
        records << r;
    }
    return records;
}

QByteArray ParkedWindowJournal::serialize(const QList<ParkedWindowRecord>& records)
{
    QJsonArray array;
    for (const ParkedWindowRecord& r : records) {
        QJsonObject o;
        o.insert(QStringLiteral("window"), QString::number(r.window));
        o.insert(QStringLiteral("pid"), QString::number(r.pid));
        o.insert(QStringLiteral("class"), r.className);
        o.insert(QStringLiteral("x"), r.state.outer.x());
        o.insert(QStringLiteral("y"), r.state.outer.y());
        o.insert(QStringLiteral("width"), r.state.outer.width());
        o.insert(QStringLiteral("height"), r.state.outer.height());
        o.insert(QStringLiteral("clientWidth"), r.state.clientSize.width());
        o.insert(QStringLiteral("clientHeight"), r.state.clientSize.height());
        o.insert(QStringLiteral("maximizedVert"), r.state.maximizedVert);
        o.insert(QStringLiteral("maximizedHorz"), r.state.maximizedHorz);
        o.insert(QStringLiteral("above"), r.state.above);
        o.insert(QStringLiteral("skipTaskbar"), r.state.skipTaskbar);
        array.append(o);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

QList<ParkedWindowRecord> ParkedWindowJournal::load()
{
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // A record of a few windows is a few kilobytes.
    return parse(file.read(1 << 20));
}

bool ParkedWindowJournal::save(const QList<ParkedWindowRecord>& records)
{
    if (records.isEmpty()) {
        return !QFile::exists(filePath()) || QFile::remove(filePath());
    }
    velmo::platform::WriteFailure failure;
    if (!velmo::platform::SafeFile::writeAll(filePath(), serialize(records), &failure)) {
        qWarning() << "[ParkedWindowJournal::save] cannot write the record of parked windows:"
                   << failure.detail;
        return false;
    }
    return true;
}

bool ParkedWindowJournal::add(const ParkedWindowRecord& record)
{
    QList<ParkedWindowRecord> records = load();
    for (int i = records.size() - 1; i >= 0; --i) {
        if (records.at(i).window == record.window) {
            records.removeAt(i);
        }
    }
    records << record;
    return save(records);
}

bool ParkedWindowJournal::remove(quint64 window)
{
    QList<ParkedWindowRecord> records = load();
    const int before = records.size();
    for (int i = records.size() - 1; i >= 0; --i) {
        if (records.at(i).window == window) {
            records.removeAt(i);
        }
    }
    return records.size() == before || save(records);
}

int ParkedWindowJournal::restoreRecordedWindows()
{
    const QList<ParkedWindowRecord> records = load();
    if (records.isEmpty()) {
        save({}); // a damaged file goes too
        return 0;
    }
    auto& mirrors = velmo::platform::WindowMirrorSystem::instance();
    int restored = 0;
    for (const ParkedWindowRecord& r : records) {
        if (!mirrors.windowExists(r.window)) {
            continue;
        }
        // A window id can be reused by another program after the first one ended.
        const std::optional<velmo::platform::DesktopWindow> now = velmo::platform::DesktopModel::instance().window(r.window);
        if (!now || now->pid != r.pid || now->className != r.className) {
            qInfo() << "[ParkedWindowJournal::restoreRecordedWindows] a recorded window now belongs to another program";
            continue;
        }
        velmo::platform::ParkedWindowState states = r.state;
        const bool moved = mirrors.moveWindow(r.window, r.state.outer.topLeft(), r.state.clientSize);
        const bool stated = mirrors.setWindowStates(r.window, states);
        if (moved && stated) {
            ++restored;
        }
    }
    qInfo() << "[ParkedWindowJournal::restoreRecordedWindows] windows put back:" << restored << "of" << records.size();
    save({});
    return restored;
}
