#include "SoakWorld.h"

#include "SoakProgram.h"
#include "support/ChildProcess.h"
#include "support/ImageTools.h"
#include "support/X11WindowTools.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QTest>

#include <algorithm>

namespace soak {

const char* const kSettingName = "Ignore copy keystroke macros";

namespace {

constexpr int kRestoreDeadlineMs = 30000;

// The places a pin may stand at after a kill at `killedAt`: the last one it was seen at a
// second before the kill (or its first), and every one seen or begun after that.
QList<QRect> allowedPlaces(const SoakPin& pin, qint64 killedAt)
{
    int from = 0;
    for (int i = 0; i < pin.places.size(); ++i) {
        if (pin.places[i].at <= killedAt - SoakWorld::kPersistMs) {
            from = i;
        }
    }
    QList<QRect> out;
    for (int i = from; i < pin.places.size(); ++i) {
        out << pin.places[i].rect;
    }
    return out + pin.begunMoves;
}

} // namespace

QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

int redPixelsIn(const QRect& window)
{
    const QImage image = velmo::test::rootArea(window);
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            red += (qRed(p) > 180 && qGreen(p) < 100 && qBlue(p) < 100) ? 1 : 0;
        }
    }
    return red;
}

int settingShown(SoakProgram& program, QRect* place)
{
    program.script(QStringLiteral("velmo.openConfigurationWindow()"));
    const std::optional<velmo::test::ShownWidget> box =
        program.shown().waitSettled([](const velmo::test::ShownWidget& w) {
            return w.role == QLatin1String("CheckBox") && w.name == QLatin1String(kSettingName) &&
                   w.exposed && !w.has("clipped");
        });
    if (!box) {
        return -1;
    }
    if (place) {
        *place = box->rect;
    }
    return box->has("checked") ? 1 : 0;
}

bool closeSettingsWindow(SoakProgram& program)
{
    const auto open = [&] {
        const QList<QRect> windows = program.pinWindows();
        return std::any_of(windows.begin(), windows.end(), [](const QRect& w) { return w.width() >= 600; });
    };
    if (!open()) {
        return true;
    }
    // As a user closes it: its close button, through the window manager.
    velmo::test::runChild(QStringLiteral("wmctrl"),
                          {QStringLiteral("-c"), QStringLiteral("Velmo Configuration")},
                          QProcessEnvironment::systemEnvironment(), 15000);
    return QTest::qWaitFor([&] { return !open(); }, 10000);
}

SoakPin* SoakWorld::pinOfSize(const QSize& size)
{
    for (SoakPin& pin : pins) {
        if (pin.windowSize == size) {
            return &pin;
        }
    }
    return nullptr;
}

QList<const SoakPin*> SoakWorld::livePins() const
{
    QList<const SoakPin*> out;
    for (const SoakPin& pin : pins) {
        out << &pin;
    }
    return out;
}

void SoakWorld::fail(int round, const QString& what)
{
    failures << QStringLiteral("round %1: %2").arg(round).arg(what);
    std::fprintf(stderr, "FAIL round %d: %s\n", round, qPrintable(what));
}

void SoakWorld::checkAfterRestart(SoakProgram& program, qint64 killedAt, qint64 now, int round)
{
    Q_UNUSED(now)
    checkPins(program, killedAt, round);
    checkFiles(program, round);
    checkSaves(round);
    checkSetting(program, killedAt, round);
}

void SoakWorld::checkPins(SoakProgram& program, qint64 killedAt, int round)
{
    enum class Fate
    {
        MustBeBack,
        MustBeGone,
        Either,
    };
    std::vector<Fate> fates;
    for (const SoakPin& pin : pins) {
        const bool closedLongAgo = pin.closedAt >= 0 && pin.closedAt <= killedAt - kPersistMs;
        const bool closeInFlight = pin.closing || pin.closedAt >= 0;
        if (closedLongAgo) {
            fates.push_back(Fate::MustBeGone);
        } else if (pin.recordedAt >= 0 && pin.recordedAt <= killedAt && !closeInFlight) {
            fates.push_back(Fate::MustBeBack);
        } else {
            fates.push_back(Fate::Either);
        }
    }
    // Restored pins come to stand at their places; the wait ends once every pin that must be back
    // stands where it may.
    QList<QRect> windows;
    const auto settled = [&] {
        windows = program.pinWindows();
        for (size_t i = 0; i < pins.size(); ++i) {
            if (fates[i] != Fate::MustBeBack) {
                continue;
            }
            const QList<QRect> allowed = allowedPlaces(pins[i], killedAt);
            const bool there = std::any_of(windows.begin(), windows.end(),
                                           [&](const QRect& w) { return allowed.contains(w); });
            if (!there) {
                return false;
            }
        }
        return true;
    };
    (void)QTest::qWaitFor(settled, kRestoreDeadlineMs);
    // What stands still now is what the user sees.
    QList<QRect> before;
    (void)QTest::qWaitFor(
        [&] {
            before = windows;
            QTest::qWait(300);
            windows = program.pinWindows();
            return windows == before;
        },
        5000);

    std::vector<SoakPin> kept;
    for (size_t i = 0; i < pins.size(); ++i) {
        SoakPin pin = pins[i];
        const auto found = std::find_if(windows.begin(), windows.end(),
                                        [&](const QRect& w) { return w.size() == pin.windowSize; });
        const bool back = found != windows.end();
        const QString name = QStringLiteral("pin %1 (%2x%3)")
                                 .arg(pin.id)
                                 .arg(pin.windowSize.width())
                                 .arg(pin.windowSize.height());
        switch (fates[i]) {
        case Fate::MustBeBack:
            ++figures.pinsConfirmed;
            if (!back) {
                fail(round, name + QStringLiteral(" was confirmed and is gone"));
            } else {
                ++figures.pinsConfirmedBack;
            }
            break;
        case Fate::MustBeGone:
            ++figures.closesConfirmed;
            if (back) {
                fail(round, name + QStringLiteral(" was closed and came back"));
            } else {
                ++figures.closesKept;
            }
            break;
        case Fate::Either:
            if (pin.recordedAt < 0 && !pin.closing && pin.closedAt < 0) {
                ++figures.pinsUnconfirmed;
                figures.pinsUnconfirmedBack += back ? 1 : 0;
            }
            break;
        }
        if (!back) {
            continue;
        }
        const QRect at = *found;
        windows.erase(found);
        // Where it stands.
        if (fates[i] == Fate::MustBeBack && !pin.places.isEmpty()) {
            const QList<QRect> allowed = allowedPlaces(pin, killedAt);
            const bool lastSecond = pin.places.size() > 1 && pin.places.last().at > killedAt - kPersistMs;
            if (pin.places.size() > 1) {
                if (lastSecond) {
                    ++figures.movesLastSecond;
                    figures.movesLastSecondKept += at == pin.places.last().rect ? 1 : 0;
                } else {
                    ++figures.movesConfirmed;
                }
            }
            if (!allowed.contains(at)) {
                QStringList places;
                for (const QRect& r : allowed) {
                    places << describe(r);
                }
                fail(round, name + QStringLiteral(" stands at %1, not at any of %2")
                                       .arg(describe(at), places.join(QStringLiteral("; "))));
            } else if (pin.places.size() > 1 && !lastSecond) {
                ++figures.movesKept;
            }
        }
        // Its marks: the closed ones come back, none comes from nowhere.
        const bool mustShowStrokes =
            pin.strokesConfirmedAt >= 0 && pin.strokesConfirmedAt <= killedAt - kPersistMs;
        const bool mayShowStrokes = pin.strokesConfirmedAt >= 0 || pin.strokesDrawn;
        bool red = false;
        if (mustShowStrokes) {
            ++figures.strokesConfirmed;
            red = QTest::qWaitFor([&] { return redPixelsIn(at) > 30; }, 10000);
            if (!red) {
                fail(round, name + QStringLiteral(" lost the marks closed over it"));
            } else {
                ++figures.strokesKept;
            }
        } else {
            // A restored pin paints its marks with its picture; a moment for a loaded server.
            QTest::qWait(200);
            red = redPixelsIn(at) > 30;
            if (red && !mayShowStrokes) {
                fail(round, name + QStringLiteral(" shows marks nobody drew"));
            }
            if (pin.strokesDrawn && pin.strokesConfirmedAt < 0) {
                ++figures.strokesUnconfirmed;
                figures.strokesUnconfirmedLost += red ? 0 : 1;
            }
        }
        pin.places = {Placed{at, 0}};
        pin.begunMoves.clear();
        pin.closing = false;
        pin.closedAt = -1;
        pin.recordedAt = qMax<qint64>(pin.recordedAt, 0);
        pin.strokesDrawn = false;
        pin.strokesConfirmedAt = red ? 0 : -1;
        kept.push_back(pin);
    }
    for (const QRect& ghost : windows) {
        // The settings window can come back with a start; a pin of a size never made cannot.
        if (ghost.width() < 600) {
            fail(round, QStringLiteral("a pin nobody made stands at %1").arg(describe(ghost)));
        }
    }
    pins = kept;
}

void SoakWorld::checkSaves(int round)
{
    for (const SoakSave& save : saves) {
        const bool exists = QFile::exists(save.path);
        QString report;
        const bool whole = exists && velmo::test::pngcheckPasses(save.path, &report) &&
                           QImage(save.path).size() == save.size;
        if (save.confirmedAt >= 0) {
            ++figures.savesConfirmed;
            if (!whole) {
                fail(round, QStringLiteral("a confirmed save is %1: %2")
                                .arg(exists ? QStringLiteral("damaged") : QStringLiteral("gone"), report));
            } else {
                ++figures.savesWhole;
            }
        } else {
            ++figures.savesUnconfirmed;
            if (!exists) {
                ++figures.savesUnconfirmedAbsent;
            } else if (whole) {
                ++figures.savesUnconfirmedWhole;
            } else {
                fail(round,
                     QStringLiteral("a save cut short left a damaged file at its name: %1").arg(report));
            }
        }
    }
    saves.clear();
}

void SoakWorld::checkFiles(SoakProgram& program, int round)
{
    ++figures.databaseChecks;
    const QString integrity = program.sql(QStringLiteral("PRAGMA integrity_check"));
    if (integrity != QLatin1String("ok")) {
        fail(round, QStringLiteral("the pin database: %1").arg(integrity));
    }
    ++figures.settingsFileChecks;
    const QString config = program.programDir() + QStringLiteral("/Config");
    QFile settings(config + QStringLiteral("/VelmoConfig.json"));
    if (settings.open(QIODevice::ReadOnly)) {
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(settings.readAll(), &error);
        if (error.error != QJsonParseError::NoError || !doc.isObject()) {
            fail(round, QStringLiteral("the settings file does not parse: %1").arg(error.errorString()));
        }
    }
    const QStringList kept = QDir(config).entryList({QStringLiteral("VelmoConfig.corrupt-*")}, QDir::Files);
    if (!kept.isEmpty()) {
        fail(round,
             QStringLiteral("the settings file was found damaged: %1").arg(kept.join(QLatin1Char(' '))));
    }
}

void SoakWorld::checkSetting(SoakProgram& program, qint64 killedAt, int round)
{
    if (toggles.isEmpty()) {
        return;
    }
    bool required = settingValue;
    int from = -1;
    for (int i = 0; i < toggles.size(); ++i) {
        if (toggles[i].at >= 0 && toggles[i].at <= killedAt - kSettingsSaveMs) {
            required = toggles[i].value;
            from = i;
        }
    }
    QList<bool> allowed{required};
    for (int i = from + 1; i < toggles.size(); ++i) {
        allowed << toggles[i].value;
    }
    const int shown = settingShown(program);
    closeSettingsWindow(program);
    if (shown < 0) {
        fail(round, QStringLiteral("the settings window shows no \"%1\"").arg(QLatin1String(kSettingName)));
        return;
    }
    if (from >= 0) {
        ++figures.togglesConfirmed;
        figures.togglesKept += (shown == 1) == required ? 1 : 0;
        figures.togglesOvertaken += (shown == 1) != required && allowed.contains(shown == 1) ? 1 : 0;
    }
    for (int i = toggles.size() - 1; i > from; --i) {
        if (toggles[i].at >= 0) {
            ++figures.togglesLastSeconds;
            figures.togglesLastSecondsLost += (shown == 1) == toggles[i].value ? 0 : 1;
            break;
        }
    }
    if (!allowed.contains(shown == 1)) {
        fail(round,
             QStringLiteral("\"%1\" is %2; it was turned %3 more than %4 ms before the kill")
                 .arg(QLatin1String(kSettingName), shown ? QStringLiteral("on") : QStringLiteral("off"),
                      required ? QStringLiteral("on") : QStringLiteral("off"))
                 .arg(kSettingsSaveMs));
    }
    settingValue = shown == 1;
    settingKnown = true;
    toggles.clear();
}

} // namespace soak
