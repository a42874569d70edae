#include "utils/FormattedPath.h"

#include <QDateTime>
#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QRandomGenerator64>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUuid>
#include <QVector>

#include <array>

namespace {

const QString kDefaultName = QStringLiteral("Velmo_$yyyy-MM-dd_HH-mm-ss$.png");

bool isDroppedEverywhere(QChar c)
{
    switch (c.unicode()) {
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
        return true;
    default:
        return false;
    }
}

bool isPathCharacter(QChar c)
{
    return c == QLatin1Char('\\') || c == QLatin1Char('/') || c == QLatin1Char(':');
}

bool isSeparator(QChar c)
{
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

bool isFolderVariable(const QString& name)
{
    const QString upper = name.toUpper();
    return upper == QLatin1String("MYDOCUMENTS") || upper == QLatin1String("MYDESKTOP") ||
           upper == QLatin1String("ONEDRIVE");
}

QString firstNonEmptyEnv(std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty()) {
            return value;
        }
    }
    return {};
}

QString lookUp(const QString& name, const FormattedPathResolver& resolver, bool* found)
{
    const bool titleOrProcess = name == QLatin1String("title") || name == QLatin1String("process");
    if (resolver && titleOrProcess) {
        *found = true;
        bool known = false;
        QString value = resolver(name, &known);
        if (known && !value.isEmpty()) {
            return value;
        }
        known = false;
        value = resolver(name == QLatin1String("title") ? QStringLiteral("process") : QStringLiteral("title"),
                         &known);
        return known && !value.isEmpty() ? value : QStringLiteral("unknown");
    }
    if (resolver) {
        bool known = false;
        const QString value = resolver(name, &known);
        if (known) {
            *found = true;
            return value;
        }
    }
    return defaultVarFunc(name, found);
}

void pathFail(QString* error, const QString& text)
{
    if (error) {
        *error = text;
    }
}

// The expanded text, with a flag per character that came from a variable's value (the folder
// variables excepted: their values are the system's own folders).
struct Expansion
{
    QString text;
    QVector<bool> fromVariable;

    void append(const QString& part, bool variable)
    {
        text += part;
        fromVariable.insert(fromVariable.size(), part.size(), variable);
    }
};

// A value must not lead out of the pattern's folder: every ".." path part that holds a
// variable's character becomes "-".
QString neutraliseParentParts(const Expansion& in)
{
    QString out;
    int start = 0;
    const int size = in.text.size();
    for (int i = 0; i <= size; ++i) {
        if (i < size && !isSeparator(in.text.at(i))) {
            continue;
        }
        const QStringRef part = in.text.midRef(start, i - start);
        bool variable = false;
        for (int k = start; k < i; ++k) {
            variable = variable || in.fromVariable.at(k);
        }
        out += (variable && part == QLatin1String("..")) ? QStringLiteral("-") : part.toString();
        if (i < size) {
            out += in.text.at(i);
        }
        start = i + 1;
    }
    return out;
}

QString expandVariable(const QString& token, const FormattedPathResolver& resolver, QString* error, bool* ok,
                       bool* folder)
{
    QString name = token;
    int keep = -1;
    const int hash = name.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        keep = name.mid(hash + 1).toInt();
        name.truncate(hash);
    }
    const bool dropExtension = name.endsWith(QLatin1Char('!'));
    if (dropExtension) {
        name.chop(1);
    }
    const bool keepPath = name.endsWith(QLatin1Char('&'));
    if (keepPath) {
        name.chop(1);
    }

    bool found = false;
    QString value = lookUp(name, resolver, &found);
    if (!found) {
        pathFail(error, QObject::tr("Variable '%1' not found.").arg(name));
        *ok = false;
        return {};
    }
    if (dropExtension) {
        const int dot = value.lastIndexOf(QLatin1Char('.'));
        if (dot >= 0) {
            value.truncate(dot);
        }
    }
    if (keep >= 0) {
        value = value.left(keep);
    }
    *folder = isFolderVariable(name);
    const bool light = keepPath || *folder;
    for (QChar& c : value) {
        if (isDroppedEverywhere(c) || (!light && isPathCharacter(c))) {
            c = QLatin1Char('-');
        }
    }
    *ok = true;
    return value;
}

} // namespace

QString parseFormattedPath(const QString& pattern, FormattedPathResolver resolver, QString* error)
{
    QString path = pattern;
    const int lastSeparator = qMax(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    if (path.size() == lastSeparator + 1) {
        path += kDefaultName;
    } else if (path.lastIndexOf(QLatin1Char('.')) == path.size() - 1) {
        path += QStringLiteral("png");
    } else if (!path.contains(QLatin1Char('.'))) {
        path += QStringLiteral(".png");
    }

    Expansion out;
    int i = 0;
    while (i < path.size()) {
        const QChar c = path.at(i);
        if (c == QLatin1Char('$')) {
            const int close = path.indexOf(QLatin1Char('$'), i + 1);
            if (close < 0) {
                pathFail(error, QObject::tr("Unclosed dollar sign ('$') in formatted path."));
                return {};
            }
            const QString format = path.mid(i + 1, close - i - 1);
            out.append(format.isEmpty() ? QStringLiteral("$") : QDateTime::currentDateTime().toString(format),
                       false);
            i = close + 1;
        } else if (c == QLatin1Char('%')) {
            const int close = path.indexOf(QLatin1Char('%'), i + 1);
            if (close < 0) {
                pathFail(error, QObject::tr("Unclosed percent sign ('%') in formatted path."));
                return {};
            }
            const QString token = path.mid(i + 1, close - i - 1);
            if (token.isEmpty()) {
                out.append(QStringLiteral("%"), false);
            } else {
                bool ok = false;
                bool folder = false;
                const QString value = expandVariable(token, resolver, error, &ok, &folder);
                if (!ok) {
                    return {};
                }
                out.append(value, !folder);
            }
            i = close + 1;
        } else {
            out.append(QString(c), false);
            ++i;
        }
    }

    Expansion kept;
    for (int k = 0; k < out.text.size(); ++k) {
        if (!isDroppedEverywhere(out.text.at(k))) {
            kept.append(QString(out.text.at(k)), out.fromVariable.at(k));
        }
    }
    // Nothing left (every character dropped, values cut to nothing) is no path to save to.
    const QString result = neutraliseParentParts(kept);
    if (result.isEmpty()) {
        pathFail(error, QObject::tr("The formatted path is empty."));
    }
    return result;
}

QString defaultVarFunc(QString name, bool* found)
{
    const QString upper = name.toUpper();
    QString value;
    if (upper == QLatin1String("MYDOCUMENTS")) {
        value = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        *found = !value.isEmpty();
    } else if (upper == QLatin1String("MYDESKTOP")) {
        value = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        *found = !value.isEmpty();
    } else if (upper == QLatin1String("ONEDRIVE")) {
        value = firstNonEmptyEnv({"OneDrive", "OneDriveConsumer", "OneDriveCommercial"});
        *found = !value.isEmpty();
        if (!*found) {
            const QString home = QDir::home().filePath(QStringLiteral("OneDrive"));
            *found = QDir(home).exists();
            value = *found ? home : QString();
        }
    } else if (upper == QLatin1String("COMPUTERNAME")) {
        value = QSysInfo::machineHostName();
        *found = true;
    } else if (upper == QLatin1String("USERNAME")) {
        value = firstNonEmptyEnv({"USERNAME", "USER", "LOGNAME"});
        if (value.isEmpty()) {
            value = QDir::home().dirName();
        }
        *found = !value.isEmpty();
    } else if (name == QLatin1String("title")) {
        value = QStringLiteral("Velmo");
        *found = true;
    } else if (name == QLatin1String("process")) {
        // The program's own executable; it has no ".exe" here.
        value = QStringLiteral("Velmo");
        *found = true;
    } else if (name == QLatin1String("os")) {
        value = QStringLiteral("linux");
        *found = true;
    } else if (name == QLatin1String("width") || name == QLatin1String("height")) {
        value = QStringLiteral("0");
        *found = true;
    } else if (name == QLatin1String("uuid")) {
        value = QUuid::createUuid().toString(QUuid::WithoutBraces);
        *found = true;
    } else if (name == QLatin1String("uuidv7")) {
        value = createUuidV7Text();
        *found = true;
    } else if (name == QLatin1String("timestampS")) {
        value = QString::number(QDateTime::currentMSecsSinceEpoch() / 1000);
        *found = true;
    } else if (name == QLatin1String("timestampMS")) {
        value = QString::number(QDateTime::currentMSecsSinceEpoch());
        *found = true;
    } else {
        const QByteArray key = name.toLocal8Bit();
        *found = !key.isEmpty() && qEnvironmentVariableIsSet(key.constData());
        value = *found ? qEnvironmentVariable(key.constData()) : QString();
    }
    return value;
}

QChar validateFileName(const QString& name)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|\r\n\t");
    for (const QChar c : name) {
        if (forbidden.contains(c)) {
            return c;
        }
    }
    return {};
}

bool validateFilePath(const QString& path)
{
    // The Windows forms anywhere in the text, or an absolute POSIX path from its start.
    static const QRegularExpression windowsForms(
        QStringLiteral(R"(((([a-zA-Z]:)|(\.{1,2}[/\\]))|(//[^/\\]+))(([/\\]([^<>:"/\|?*]+))+))"));
    static const QRegularExpression posixAbsolute(QStringLiteral(R"(^(/[^<>:"/\|?*]+)+)"));
    return windowsForms.match(path).hasMatch() || posixAbsolute.match(path).hasMatch();
}

QString getTimeFileName(QString extension)
{
    QString name =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss-")) + QLatin1Char('0');
    if (extension.isEmpty()) {
        return name;
    }
    if (!extension.startsWith(QLatin1Char('.'))) {
        name += QLatin1Char('.');
    }
    return name + extension;
}

QString createUuidV7Text()
{
    static QMutex mutex;
    static std::array<quint8, 16> previous{};

    const quint64 now = quint64(QDateTime::currentMSecsSinceEpoch());
    std::array<quint8, 10> random{};
    const quint64 r0 = QRandomGenerator64::global()->generate();
    const quint64 r1 = QRandomGenerator64::global()->generate();
    for (int k = 0; k < 8; ++k) {
        random[size_t(k)] = quint8(r0 >> (8 * k));
    }
    random[8] = quint8(r1);
    random[9] = quint8(r1 >> 8);

    std::array<quint8, 16> id{};
    {
        QMutexLocker lock(&mutex);
        quint64 last = 0;
        for (int k = 0; k < 6; ++k) {
            last = (last << 8) | previous[size_t(k)];
        }
        const auto putTime = [&id](quint64 t) {
            for (int k = 0; k < 6; ++k) {
                id[size_t(k)] = quint8(t >> (8 * (5 - k)));
            }
        };
        if (last < now || last > now + 10000) {
            putTime(now);
            std::copy(random.begin(), random.end(), id.begin() + 6);
        } else {
            id = previous;
            quint64 counter = (quint64(previous[6] & 0x0F) << 38) | (quint64(previous[7]) << 30) |
                              (quint64(previous[8] & 0x3F) << 24) | (quint64(previous[9]) << 16) |
                              (quint64(previous[10]) << 8) | quint64(previous[11]);
            constexpr quint64 kCounterMax = (quint64(1) << 42) - 1;
            if (counter < kCounterMax) {
                ++counter;
                id[6] = quint8((id[6] & 0xF0) | ((counter >> 38) & 0x0F));
                id[7] = quint8(counter >> 30);
                id[8] = quint8((id[8] & 0xC0) | ((counter >> 24) & 0x3F));
                id[9] = quint8(counter >> 16);
                id[10] = quint8(counter >> 8);
                id[11] = quint8(counter);
                std::copy(random.begin(), random.begin() + 4, id.begin() + 12);
            } else {
                putTime(last + 1);
                std::copy(random.begin(), random.end(), id.begin() + 6);
            }
        }
        id[6] = quint8((id[6] & 0x0F) | 0x70);
        id[8] = quint8((id[8] & 0x3F) | 0x80);
        previous = id;
    }
    const QByteArray hex = QByteArray(reinterpret_cast<const char*>(id.data()), 16).toHex();
    return QString::fromLatin1(hex.mid(0, 8) + '-' + hex.mid(8, 4) + '-' + hex.mid(12, 4) + '-' +
                               hex.mid(16, 4) + '-' + hex.mid(20, 12));
}
