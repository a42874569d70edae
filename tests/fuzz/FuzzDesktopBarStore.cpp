// Fuzz target: the desktop bar's values in "LocalStorage.data" and its three key lists, as a
// damaged file, an import or a sync may hand them over. Whatever they hold, the delay is
// positive, the idle opacity finite, a position's window centre lies on a screen, and every
// catalogue key stands in exactly one list.
#include "FuzzGuiApplication.h"
#include "FuzzSupport.h"

#include "desktopbar/DesktopBarKeyLists.h"
#include "desktopbar/DesktopBarLocalStore.h"
#include "utils/JuxLocalStorage.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>

#include <cmath>

namespace {

QTemporaryDir* fuzzFolder()
{
    static QTemporaryDir dir;
    return &dir;
}

bool centreOnAScreen(QPoint corner, QSize size)
{
    const QPoint centre(corner.x() + size.width() / 2, corner.y() + size.height() / 2);
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->geometry().contains(centre)) {
            return true;
        }
    }
    return false;
}

void checkStore(const QByteArray& bytes)
{
    // A new name each run: QSettings keeps a parsed file per path.
    static quint64 runs = 0;
    const QString path = fuzzFolder()->filePath(QStringLiteral("LocalStorage-%1.data").arg(++runs));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return;
        }
        file.write(bytes);
    }
    LocalStorage.init(path);
    VELMO_FUZZ_CHECK(DesktopBarLocalStore::readDelaySeconds() > 0);
    VELMO_FUZZ_CHECK(std::isfinite(DesktopBarLocalStore::readIdleOpacity()));
    const QSize ball(104, 104);
    const auto position = DesktopBarLocalStore::readPosition(DesktopBarLocalStore::kBallPosX,
                                                             DesktopBarLocalStore::kBallPosY, ball);
    VELMO_FUZZ_CHECK(!position || centreOnAScreen(*position, ball));
    const QDateTime now = QDateTime::currentDateTime();
    if (DesktopBarLocalStore::readCloseUntil(now) == DesktopBarLocalStore::CloseUntilState::Active) {
        const qint64 until = LocalStorage.get(DesktopBarLocalStore::kCloseUntil, 0).toLongLong();
        VELMO_FUZZ_CHECK(until > now.toMSecsSinceEpoch());
        VELMO_FUZZ_CHECK(until <= DesktopBarLocalStore::nextMidnight(now) + 2LL * 24 * 3600 * 1000);
    }
    QFile::remove(path);
}

// The input's lines: the catalogue keys, then the three lists.
void checkKeyLists(const QByteArray& bytes)
{
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    QList<DesktopBarAction> catalogue;
    for (const QString& key : lines.value(0).split(QLatin1Char(' '))) {
        catalogue << DesktopBarAction{key, key, QString(), QString(), QString()};
    }
    QString show = lines.value(1), more = lines.value(2), hide = lines.value(3);
    DesktopBarKeyLists::normalize(catalogue, &show, &more, &hide);
    QSet<QString> known;
    for (const DesktopBarAction& action : catalogue) {
        known.insert(action.key);
    }
    QSet<QString> seen;
    for (const QString* list : {&show, &more, &hide}) {
        for (const QString& key : DesktopBarKeyLists::split(*list)) {
            VELMO_FUZZ_CHECK(known.contains(key));
            VELMO_FUZZ_CHECK(!seen.contains(key));
            seen.insert(key);
        }
        // Written back exactly as split: no blanks, no spaces around keys.
        VELMO_FUZZ_CHECK(DesktopBarKeyLists::split(*list).join(QLatin1Char(',')) == *list);
    }
    for (const QString& key : known) {
        const bool listable =
            !key.trimmed().isEmpty() && !key.contains(QLatin1Char(',')) && key.trimmed() == key;
        VELMO_FUZZ_CHECK(!listable || seen.contains(key));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    velmo_fuzz::ensureGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = velmo_fuzz::inputBytes(data, size);
    checkStore(bytes);
    checkKeyLists(bytes);
    return 0;
}
