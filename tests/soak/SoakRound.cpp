#include "SoakRound.h"

#include "SoakProgram.h"
#include "support/X11WindowTools.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

namespace soak {

namespace {

constexpr int kActionDeadlineMs = 15000;

} // namespace

namespace {

bool processAlive(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    return close > 0 && line.size() > close + 2 && line.at(close + 2) != 'Z';
}

} // namespace

QRect slotRect(int slot)
{
    // Four columns and three rows of 1920x1080, with room below each pin for its mark bar.
    return QRect(30 + (slot % 4) * 470, 30 + (slot / 4) * 350, 440, 250);
}

SoakRound::SoakRound(SoakProgram& program, SoakWorld& world, std::mt19937& random, const QElapsedTimer& clock,
                     int round)
    : mProgram(program), mWorld(world), mRandom(random), mClock(clock), mRound(round)
{
}

qint64 SoakRound::run(qint64 killAt)
{
    const pid_t pid = pid_t(mProgram.pid());
    std::thread kill([this, pid, killAt] {
        std::this_thread::sleep_for(std::chrono::milliseconds(qMax<qint64>(0, killAt - mClock.elapsed())));
        mProgram.markKilled();
        // A program that ended on its own before the kill crashed.
        mEndedByItself = !processAlive(pid);
        ::kill(pid, SIGKILL);
        mKilledAt = mClock.elapsed();
    });
    while (!killed()) {
        const bool anyShown = pickShownPin() != nullptr;
        // Weights: make 3, move 3, draw 2, close 2, the setting 1, save 2.
        const int action = anyShown ? pick(13) : 0;
        if (action < 3) {
            makePin();
        } else if (action < 6) {
            movePin();
        } else if (action < 8) {
            drawOnPin();
        } else if (action < 10) {
            closePin();
        } else if (action < 11) {
            toggleSetting();
        } else {
            save();
        }
        if (mIdle) {
            (void)waitUntil([] { return false; }, 60000);
        }
        // Between two actions the program may have been killed inside the second's first wait.
        QTest::qWait(0);
    }
    kill.join();
    if (mEndedByItself) {
        mWorld.failures
            << QStringLiteral("round %1: the program ended by itself before the kill").arg(mRound);
    }
    // Reaped, and its socket and lock gone.
    mProgram.kill();
    note(QStringLiteral("killed at %1 ms").arg(mKilledAt.load()));
    return mKilledAt.load();
}

bool SoakRound::waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    bool met = false;
    (void)QTest::qWaitFor(
        [&] {
            met = !killed() && condition();
            return met || killed();
        },
        timeoutMs);
    return met && !killed();
}

int SoakRound::pick(int count)
{
    return std::uniform_int_distribution<int>(0, count - 1)(mRandom);
}

SoakPin* SoakRound::pickShownPin()
{
    std::vector<SoakPin*> shown;
    for (SoakPin& pin : mWorld.pins) {
        if (pin.shownAt >= 0 && !pin.closing && pin.closedAt < 0 && !pin.places.isEmpty()) {
            shown.push_back(&pin);
        }
    }
    return shown.empty() ? nullptr : shown[size_t(pick(int(shown.size())))];
}

void SoakRound::note(const QString& step)
{
    mSteps << QStringLiteral("%1 %2").arg(mClock.elapsed()).arg(step);
}

void SoakRound::clickAt(const QPoint& at)
{
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
             QStringLiteral("click"), QStringLiteral("1")});
    // Keys that follow go to what the click reached only once the program has the click.
    (void)mProgram.shown().waitPointer(QEvent::MouseButtonRelease, at, kActionDeadlineMs);
}

QRect SoakRound::standingAt(const SoakPin& pin) const
{
    for (const QRect& w : mProgram.pinWindows()) {
        if (w.size() == pin.windowSize) {
            return w;
        }
    }
    return {};
}

void SoakRound::makePin()
{
    QList<int> free;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (std::none_of(mWorld.pins.begin(), mWorld.pins.end(),
                         [&](const SoakPin& p) { return p.slot == slot; })) {
            free << slot;
        }
    }
    if (free.isEmpty()) {
        closePin();
        return;
    }
    SoakPin pin;
    pin.id = ++mWorld.madePins;
    pin.slot = free[pick(free.size())];
    // A size no other pin has: the pins are told apart by it.
    do {
        pin.shotSize = QSize(120 + pick(140), 80 + pick(90));
    } while (std::any_of(mWorld.pins.begin(), mWorld.pins.end(),
                         [&](const SoakPin& p) { return p.shotSize == pin.shotSize; }));
    if (mWorld.windowMargin >= 0) {
        pin.windowSize = pin.shotSize + QSize(2 * mWorld.windowMargin, 2 * mWorld.windowMargin);
    }
    const QRect slot = slotRect(pin.slot);
    const QRect shot(slot.x() + 20 + pick(slot.width() - pin.shotSize.width() - 40),
                     slot.y() + 20 + pick(slot.height() - pin.shotSize.height() - 40), pin.shotSize.width(),
                     pin.shotSize.height());
    const QList<QRect> before = mProgram.pinWindows();
    note(QStringLiteral("pin %1 from %2").arg(pin.id).arg(describe(shot)));
    mWorld.pins.push_back(pin);
    mProgram.script(QStringLiteral("velmo.directScreenShot(velmo.genRect(%1, %2, %3, %4), ShotAction.Pin)")
                        .arg(shot.x())
                        .arg(shot.y())
                        .arg(shot.width())
                        .arg(shot.height()));
    QRect shown;
    const bool appeared = waitUntil(
        [&] {
            for (const QRect& w : mProgram.pinWindows()) {
                const int margin = (w.width() - shot.width()) / 2;
                if (!before.contains(w) && margin >= 0 && w.height() - shot.height() == 2 * margin &&
                    w.center() == shot.center()) {
                    shown = w;
                    return true;
                }
            }
            return false;
        },
        kActionDeadlineMs);
    SoakPin& made = mWorld.pins.back();
    if (!appeared) {
        return;
    }
    mWorld.windowMargin = (shown.width() - shot.width()) / 2;
    made.windowSize = shown.size();
    made.shownAt = mClock.elapsed();
    made.places = {Placed{shown, made.shownAt}};
    note(QStringLiteral("pin %1 shown at %2").arg(made.id).arg(describe(shown)));
    // The program records it on its own: a row in the database.
    const int id = made.id;
    int row = 0;
    if (waitUntil(
            [&] {
                row =
                    mProgram.sql(QStringLiteral("SELECT MAX(id) FROM PinItem WHERE pinOnScreen = 1")).toInt();
                return row > mWorld.lastRowId;
            },
            kActionDeadlineMs)) {
        mWorld.lastRowId = row;
        for (SoakPin& p : mWorld.pins) {
            if (p.id == id) {
                p.recordedAt = mClock.elapsed();
            }
        }
        note(QStringLiteral("pin %1 recorded as row %2").arg(id).arg(row));
    }
}

void SoakRound::movePin()
{
    SoakPin* pin = pickShownPin();
    if (!pin) {
        return;
    }
    const QRect from = pin->places.last().rect;
    const QRect slot = slotRect(pin->slot);
    const int spanX = qMax(1, slot.width() - from.width());
    const int spanY = qMax(1, slot.height() - from.height());
    const QRect to(QPoint(slot.x() + pick(spanX), slot.y() + pick(spanY)), from.size());
    const int id = pin->id;
    pin->begunMoves << to;
    note(QStringLiteral("pin %1 dragged from %2 to %3").arg(id).arg(describe(from), describe(to)));
    const QPoint start = from.center();
    const QPoint end = to.center();
    const QPoint middle = (start + end) / 2;
    // The window manager holds a press until it has raised the window: the drag goes on once
    // the program has the press.
    xdotool({QStringLiteral("mousemove"), QString::number(start.x()), QString::number(start.y()),
             QStringLiteral("mousedown"), QStringLiteral("1")});
    if (!mProgram.shown().waitPointer(QEvent::MouseButtonPress, start, kActionDeadlineMs)) {
        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        return;
    }
    xdotool({QStringLiteral("mousemove"), QString::number(middle.x()), QString::number(middle.y())});
    xdotool({QStringLiteral("mousemove"), QString::number(end.x()), QString::number(end.y()),
             QStringLiteral("mouseup"), QStringLiteral("1")});
    QRect at;
    const bool there = waitUntil(
        [&] {
            for (SoakPin& p : mWorld.pins) {
                if (p.id == id) {
                    at = standingAt(p);
                }
            }
            return at == to;
        },
        5000);
    if (killed()) {
        return;
    }
    for (SoakPin& p : mWorld.pins) {
        if (p.id != id) {
            continue;
        }
        // Where the program shows it once the drag is over is what it confirmed.
        if (!at.isNull()) {
            p.places << Placed{at, mClock.elapsed()};
            p.begunMoves.clear();
            note(QStringLiteral("pin %1 stands at %2%3")
                     .arg(id)
                     .arg(describe(at), there ? "" : " (not where dragged)"));
        }
    }
}

void SoakRound::drawOnPin()
{
    SoakPin* pin = pickShownPin();
    if (!pin) {
        return;
    }
    const int id = pin->id;
    const QRect window = pin->places.last().rect;
    const int before = mProgram.windowCount();
    note(QStringLiteral("pin %1: marks").arg(id));
    clickAt(window.center());
    xdotool({QStringLiteral("key"), QStringLiteral("space")});
    if (!waitUntil([&] { return mProgram.windowCount() == before + 1; }, kActionDeadlineMs)) {
        return;
    }
    // The arrow tool, the bar's third, once it stands still and shows taken.
    constexpr int kArrowTool = 2;
    const auto tools = [this] {
        QList<velmo::test::ShownWidget> out;
        if (const auto shown = mProgram.shown().read()) {
            for (const velmo::test::ShownWidget& w : *shown) {
                if (w.windowClass == QLatin1String("ActionsBar") &&
                    w.className == QLatin1String("JuxIconButton") && w.has("checkable")) {
                    out << w;
                }
            }
        }
        return out;
    };
    QRect arrow;
    if (!waitUntil(
            [&] {
                const QList<velmo::test::ShownWidget> seen = tools();
                const QRect now = seen.size() > kArrowTool ? seen.at(kArrowTool).rect : QRect();
                const bool still = now.isValid() && now == arrow;
                arrow = now;
                return still;
            },
            kActionDeadlineMs)) {
        return;
    }
    clickAt(arrow.center());
    if (!waitUntil(
            [&] {
                const QList<velmo::test::ShownWidget> seen = tools();
                return seen.size() > kArrowTool && seen.at(kArrowTool).has("checked");
            },
            kActionDeadlineMs)) {
        return;
    }
    const QRect inner =
        window.adjusted(window.width() / 4, window.height() / 4, -window.width() / 4, -window.height() / 4);
    xdotool({QStringLiteral("mousemove"), QString::number(inner.left()), QString::number(inner.top()),
             QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int step = 1; step <= 4; ++step) {
        xdotool({QStringLiteral("mousemove"), QString::number(inner.left() + step * inner.width() / 4),
                 QString::number(inner.top() + step * inner.height() / 4)});
    }
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    for (SoakPin& p : mWorld.pins) {
        if (p.id == id) {
            p.strokesDrawn = true;
        }
    }
    if (!waitUntil([&] { return redPixelsIn(window) > 30; }, kActionDeadlineMs)) {
        return;
    }
    note(QStringLiteral("pin %1: an arrow shows").arg(id));
    // Space again closes the bar: the marks are the pin's from now on.
    xdotool({QStringLiteral("key"), QStringLiteral("space")});
    if (!waitUntil([&] { return mProgram.windowCount() == before; }, kActionDeadlineMs)) {
        return;
    }
    for (SoakPin& p : mWorld.pins) {
        if (p.id == id) {
            p.strokesConfirmedAt = mClock.elapsed();
            p.strokesDrawn = false;
        }
    }
    note(QStringLiteral("pin %1: the bar closed over the marks").arg(id));
}

void SoakRound::closePin()
{
    SoakPin* pin = pickShownPin();
    if (!pin) {
        return;
    }
    const int id = pin->id;
    const QRect window = pin->places.last().rect;
    note(QStringLiteral("pin %1: Escape").arg(id));
    clickAt(window.center());
    const int before = mProgram.windowCount();
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    pin->closing = true;
    const QSize size = pin->windowSize;
    const auto gone = [&] {
        const QList<QRect> windows = mProgram.pinWindows();
        return std::none_of(windows.begin(), windows.end(), [&](const QRect& w) { return w.size() == size; });
    };
    // A pin with marks asks first; yes closes it.
    if (waitUntil([&] { return gone() || mProgram.windowCount() > before; }, kActionDeadlineMs) && !gone()) {
        note(QStringLiteral("pin %1: the question, yes").arg(id));
        (void)waitUntil([&] { return velmo::test::focusOnOrdinaryWindowOfProcess(mProgram.pid()); }, 2000);
        if (killed()) {
            return;
        }
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    }
    if (waitUntil(gone, kActionDeadlineMs)) {
        for (SoakPin& p : mWorld.pins) {
            if (p.id == id) {
                p.closing = false;
                p.closedAt = mClock.elapsed();
            }
        }
        note(QStringLiteral("pin %1 closed").arg(id));
    }
}

void SoakRound::toggleSetting()
{
    QRect box;
    const int before = settingShown(mProgram, &box);
    if (killed() || before < 0) {
        return;
    }
    if (!mWorld.settingKnown) {
        mWorld.settingValue = before == 1;
        mWorld.settingKnown = true;
    }
    const bool wanted = before != 1;
    note(QStringLiteral("the setting turned %1").arg(wanted ? "on" : "off"));
    mWorld.toggles << Toggle{wanted, -1};
    clickAt(box.center());
    if (waitUntil([&] { return settingShown(mProgram) == (wanted ? 1 : 0); }, kActionDeadlineMs)) {
        mWorld.toggles.last().at = mClock.elapsed();
        note(QStringLiteral("the setting shows %1").arg(wanted ? "on" : "off"));
    }
    // Half the time the window stays open and nothing more happens until the kill: the setting
    // is then saved only by its own three-second delay.
    if (!killed() && pick(2) == 0) {
        closeSettingsWindow(mProgram);
    } else {
        mIdle = true;
        note(QStringLiteral("the settings window stays open"));
    }
}

void SoakRound::save()
{
    SoakSave saved;
    saved.path = QStringLiteral("%1/save-%2.png").arg(mProgram.exportsDir()).arg(++mWorld.madeSaves);
    saved.size = QSize(200 + pick(600), 100 + pick(400));
    const QRect area(QPoint(pick(1920 - saved.size.width()), pick(1080 - saved.size.height())), saved.size);
    mWorld.saves << saved;
    note(QStringLiteral("save %1 of %2").arg(mWorld.madeSaves).arg(describe(area)));
    mProgram.script(QStringLiteral("velmo.directScreenShotAndSaveTo(velmo.genRect(%1, %2, %3, %4), '%5')")
                        .arg(area.x())
                        .arg(area.y())
                        .arg(area.width())
                        .arg(area.height())
                        .arg(saved.path));
    const QString path = saved.path;
    if (waitUntil([&] { return QFileInfo::exists(path); }, kActionDeadlineMs)) {
        for (SoakSave& s : mWorld.saves) {
            if (s.path == path) {
                s.confirmedAt = mClock.elapsed();
            }
        }
        note(QStringLiteral("save %1 written").arg(mWorld.madeSaves));
    }
}

} // namespace soak
