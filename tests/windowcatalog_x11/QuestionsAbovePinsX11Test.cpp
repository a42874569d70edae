// Every question the program asks that the window catalogue reaches (its questions, and the
// close question of each window with work by each way of closing it), asked while three
// stay-on-top pins cover the middle of the screen where questions open (a text pin over two
// picture pins): the question and the window it belongs to, with the windows that follow that
// window (its bars), stand above every pin; the keyboard is in the question; the question lies
// inside the work area. Answered so that the window stays, that window and its bars stand above
// the pins again with the keyboard, and the pins keep their order among themselves. Under openbox
// on two screens and without a window manager; each question on each desk is a case of its own.
#include "CatalogVelmo.h"
#include "CatalogX11Support.h"
#include "support/OtherProgramsClipboard.h"

#include <QTest>

#include <iostream>

#include <gtest/gtest.h>

namespace QuestionsAbovePinsX11Test {

using namespace catalogx11;
using velmo::test::CatalogSteps;
using velmo::test::ClosePath;
using velmo::test::ProgramWidgets;
using velmo::test::ShownWidget;

struct Desk
{
    const char* name;
    QSize size;
    bool windowManager;
};

const Desk kDesks[] = {
    {"Openbox", {1280, 800}, true},
    {"OpenboxSmall", {1024, 600}, true},
    {"NoWindowManager", {1280, 800}, false},
};

struct Case
{
    std::string entry;
    // For a window with work: the way of closing it that asks.
    std::optional<ClosePath> path;
    Desk desk;
};

std::string caseName(const Case& c)
{
    std::string name = c.entry + (c.path ? std::string("_") + closePathName(*c.path) : std::string()) + "_" +
                       c.desk.name;
    std::replace_if(
        name.begin(), name.end(), [](char ch) { return !std::isalnum(uchar(ch)); }, '_');
    return name;
}

void PrintTo(const Case& c, std::ostream* out)
{
    *out << caseName(c);
}

std::vector<Case> cases()
{
    std::vector<Case> all;
    for (const Desk& desk : kDesks) {
        for (const CatalogEntry& entry : velmo::test::programWindowCatalog()) {
            if (entry.question) {
                all.push_back({entry.name.toStdString(), std::nullopt, desk});
            }
            if (!entry.addWork) {
                continue;
            }
            for (ClosePath path : entry.closePaths) {
                // Without a window manager nothing closes a window for the user.
                if (path != ClosePath::WindowManager || desk.windowManager) {
                    all.push_back({entry.name.toStdString(), path, desk});
                }
            }
        }
    }
    return all;
}

bool isQuestion(const ShownWindow& w)
{
    return w.className == QLatin1String("JuxMsgBox") && w.exposed && !w.popup;
}

// The shown windows that are pins (the owner of the question left out: a pin that asks stands
// above the other pins with its question).
QList<ShownWindow> pinsBut(const QList<ShownWindow>& shown, quint32 owner)
{
    QList<ShownWindow> pins;
    for (const ShownWindow& w : shown) {
        if (isPin(w) && w.exposed && w.id != owner) {
            pins << w;
        }
    }
    return pins;
}

// The pins' ids from the lowest up.
QList<quint32> pinOrder(const QList<ShownWindow>& pins)
{
    QList<ShownWindow> sorted = pins;
    std::sort(sorted.begin(), sorted.end(),
              [](const ShownWindow& a, const ShownWindow& b) { return stackingOf(a) < stackingOf(b); });
    QList<quint32> ids;
    for (const ShownWindow& w : sorted) {
        ids << w.id;
    }
    return ids;
}

class QuestionAbovePins : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        const Desk& desk = GetParam().desk;
        QString error;
        ASSERT_TRUE(mDesk.start(desk.size, 96, desk.windowManager, &error)) << qPrintable(error);
        mEntry = velmo::test::findCatalogEntry(QString::fromStdString(GetParam().entry));
        ASSERT_NE(mEntry, nullptr);
        VELMO_SKIP_CATALOG_WITHOUT_IMPORTS(needsOf(*mEntry));
        mVelmo = std::make_unique<appx11::CatalogVelmo>(needsOf(*mEntry));
        ASSERT_TRUE(mVelmo->start(&error)) << qPrintable(error);
    }
    void TearDown() override
    {
        tellWhatItSawOnFailure(mVelmo.get());
        mVelmo.reset();
    }

    // Two pictures wider than half the screen and a text pin over them, at the screen's middle.
    void pinThree(CatalogSteps& steps)
    {
        const QRect screen = CatalogSteps::screen();
        ASSERT_TRUE(steps.widgets().read());
        const int before = pinsBut(shownWindows(steps.widgets()), 0).size();
        const auto pinsShown = [&](int count) {
            return QTest::qWaitFor(
                [&] {
                    if (!steps.widgets().read()) {
                        return false;
                    }
                    return pinsBut(shownWindows(steps.widgets()), 0).size() == before + count;
                },
                20000);
        };
        for (int i = 1; i <= 2; ++i) {
            const QString file = steps.picture(QStringLiteral("cover%1.png").arg(i),
                                               QSize(screen.width() * 2 / 3, screen.height() / 3));
            steps.script(QStringLiteral("velmo.pinFromFiles(['%1'])").arg(file));
            ASSERT_TRUE(pinsShown(i)) << qPrintable(steps.widgets().lastTree());
        }
        QStringList lines;
        for (int i = 0; i < 6; ++i) {
            lines << QStringLiteral("Words pinned over the place where questions open, line %1").arg(i + 1);
        }
        QList<quint32> earlier;
        for (const ShownWindow& w : shownWindows(steps.widgets())) {
            earlier << w.id;
        }
        ASSERT_TRUE(velmo::test::copyTextAsAnotherProgram(lines.join(QLatin1Char('\n'))));
        steps.script(QStringLiteral("velmo.pinFromClipBoard()"));
        ASSERT_TRUE(pinsShown(3)) << qPrintable(steps.widgets().lastTree());
        const std::optional<ShownWindow> text = steps.waitWindow([&](const ShownWindow& w) {
            return w.className == QLatin1String("PinWindowText") && !earlier.contains(w.id);
        });
        ASSERT_TRUE(text);
        steps.drag(text->rect.center(), screen.center());
        const bool centred = QTest::qWaitFor(
            [&] {
                if (!steps.widgets().read()) {
                    return false;
                }
                for (const ShownWindow& w : shownWindows(steps.widgets())) {
                    if (w.id == text->id && framePlace(w).contains(screen.center())) {
                        return true;
                    }
                }
                return false;
            },
            20000);
        ASSERT_TRUE(centred) << "the text pin did not come to the middle";
        for (const ShownWindow& pin : pinsBut(shownWindows(steps.widgets()), 0)) {
            ASSERT_TRUE(pin.onTop) << velmo::test::describeWindow(pin).toStdString() << " does not stay on top";
        }
    }

    OwnDesk mDesk;
    const CatalogEntry* mEntry = nullptr;
    std::unique_ptr<appx11::CatalogVelmo> mVelmo;
};

TEST_P(QuestionAbovePins, TheQuestionAndItsWindowStandAboveThePinsWithTheKeyboard)
{
    CatalogSteps steps(*mVelmo);
    velmo::test::ProgramWidgets& widgets = steps.widgets();
    const Case& c = GetParam();
    const CatalogEntry* opener = c.path ? mEntry : velmo::test::findCatalogEntry(mEntry->parent);
    // A pin that asks is made first and put in the screen's corner, where a click reaches it:
    // the three pins then cover the middle.
    const QList<const CatalogEntry*> path = opener ? velmo::test::catalogPath(*opener) : QList<const CatalogEntry*>();
    const bool pinAsks = !path.isEmpty() && path.first()->className.startsWith(QLatin1String("PinWindow"));
    if (pinAsks) {
        ASSERT_TRUE(steps.open(*path.first())) << qPrintable(steps.error());
        const std::optional<ShownWindow> pin = steps.waitWindowOf(*path.first());
        ASSERT_TRUE(pin);
        const QPoint corner(pin->rect.width() / 2 + 8, pin->rect.height() / 2 + 8);
        steps.drag(pin->rect.center(), corner);
        ASSERT_TRUE(steps.waitWindow([&](const ShownWindow& w) { return w.id == pin->id && w.rect.center() == corner; }))
            << "the pin that asks did not go to the corner";
    }
    ASSERT_NO_FATAL_FAILURE(pinThree(steps));

    // What asks is open first, and the pins' order is taken then.
    if (opener) {
        ASSERT_TRUE(steps.open(*opener)) << qPrintable(steps.error());
    }
    if (c.path) {
        ASSERT_TRUE(mEntry->addWork(steps)) << qPrintable(steps.error());
    }
    (void)widgets.read();
    const QList<quint32> pinsBefore = pinOrder(pinsBut(shownWindows(widgets), 0));

    if (!c.path) {
        ASSERT_TRUE(steps.open(*mEntry)) << qPrintable(steps.error());
    } else {
        const std::optional<ShownWindow> window = steps.waitWindowOf(*mEntry);
        ASSERT_TRUE(window);
        // Without a window manager a window has the keys once the user clicks it.
        if (*c.path == ClosePath::Escape && !c.desk.windowManager && !widgets.waitActiveWindow(window->className, 3000)) {
            ASSERT_TRUE(steps.clickWidget([&](const ShownWidget& w) {
                return w.windowClass == window->className && w.name == window->title &&
                       w.role == QLatin1String("StaticText") && ProgramWidgets::clickable(w);
            })) << qPrintable(widgets.lastTree());
        }
        if (*c.path == ClosePath::Escape) {
            ASSERT_TRUE(widgets.waitActiveWindow(window->className)) << stackingText(widgets);
        }
        ASSERT_TRUE(closeAsUser(steps, *mEntry, *window, *c.path)) << qPrintable(widgets.lastTree());
    }
    const std::optional<ShownWindow> question = steps.waitWindow(isQuestion, 15000);
    ASSERT_TRUE(question) << "no question: " << stackingText(widgets);

    // The window it belongs to, and what follows that window; a pin that asks keeps its place
    // among the pins.
    const auto groupOf = [&](quint32 owner) {
        QList<ShownWindow> group;
        for (const ShownWindow& w : shownWindows(widgets)) {
            if (!w.popup && w.id && !w.embedded && w.id != question->id && !isPin(w) &&
                (w.id == owner || (owner && w.transientFor == owner))) {
                group << w;
            }
        }
        return group;
    };
    const quint32 owner = question->transientFor;
    const QList<ShownWindow> ownerGroup = groupOf(owner);
    const QList<ShownWindow> shownNow = shownWindows(widgets);
    const bool ownerIsPin = std::any_of(shownNow.begin(), shownNow.end(),
                                        [&](const ShownWindow& w) { return w.id == owner && isPin(w); });
    const bool ownerShown = ownerIsPin || !ownerGroup.isEmpty();
    const auto above = [&](const ShownWindow& upper, const QList<ShownWindow>& lower) {
        return std::all_of(lower.begin(), lower.end(),
                           [&](const ShownWindow& w) { return stackingOf(upper) > stackingOf(w); });
    };
    const auto questionStands = [&] {
        if (!widgets.read()) {
            return false;
        }
        const QList<ShownWindow> pins = pinsBut(shownWindows(widgets), owner);
        const QList<ShownWindow> group = groupOf(owner);
        return above(*question, pins) && above(*question, group) &&
               std::all_of(group.begin(), group.end(), [&](const ShownWindow& w) { return above(w, pins); }) &&
               keyboardIn(question->id);
    };
    // Once the program has handled the question's showing and its taking the keyboard (which
    // raises the pins again), and still after another answer.
    const bool stood = QTest::qWaitFor(questionStands, 15000);
    steps.settle();
    EXPECT_TRUE(stood && questionStands())
        << "the question (" << question->id << ") or its window under a pin, or the keyboard elsewhere (in "
        << keyboardWindow() << "):\n"
        << stackingText(widgets);
    std::optional<ShownWindow> now = steps.waitWindow(
        [&](const ShownWindow& w) { return w.id == question->id; }, 5000);
    ASSERT_TRUE(now);
    EXPECT_TRUE(now->active) << "the program does not have the question active";
    const QRect area = workArea();
    EXPECT_TRUE(area.contains(framePlace(*now))) << "at " << rectText(framePlace(*now)) << ", the work area "
                                                 << rectText(area);
    // A question a window asks belongs to that window (one a command asks, to none).
    if (!path.isEmpty() && !pinAsks) {
        const std::optional<ShownWindow> asking = steps.windowOf(*path.first());
        ASSERT_TRUE(asking);
        EXPECT_EQ(owner, asking->id) << "the question does not belong to "
                                     << velmo::test::describeWindow(*asking).toStdString();
    }

    // Answered so that its window stays: the button that keeps things, else the only one.
    const std::optional<QList<ShownWidget>> buttons = widgets.read();
    ASSERT_TRUE(buttons);
    const auto button = [&](const char* object) {
        return [object](const ShownWidget& w) {
            return w.objectName == QLatin1String(object) && w.windowClass == QLatin1String("JuxMsgBox") &&
                   ProgramWidgets::clickable(w);
        };
    };
    const bool cancels = std::any_of(buttons->begin(), buttons->end(), button("btnClose"));
    ASSERT_TRUE(steps.clickWidget(button(cancels ? "btnClose" : "btnConfirm"))) << qPrintable(widgets.lastTree());
    const auto questionGone = [&] {
        if (!widgets.read()) {
            return false;
        }
        const QList<ShownWindow> shown = shownWindows(widgets);
        return std::none_of(shown.begin(), shown.end(),
                            [&](const ShownWindow& w) { return w.id == question->id && w.exposed; });
    };
    ASSERT_TRUE(QTest::qWaitFor(questionGone, 15000)) << "the click did not reach the question:\n"
                                                      << stackingText(widgets);
    // Back as it stood: the window and what follows it above the pins with the keyboard, the
    // pins in their order.
    const auto backInOrder = [&] {
        if (!widgets.read()) {
            return false;
        }
        const QList<ShownWindow> pins = pinsBut(shownWindows(widgets), owner);
        const QList<ShownWindow> group = groupOf(owner);
        const bool keys = keyboardIn(owner) || std::any_of(group.begin(), group.end(), [](const ShownWindow& w) {
                              return keyboardIn(w.id);
                          });
        QList<quint32> order = pinOrder(pins);
        QList<quint32> before = pinsBefore;
        before.removeAll(owner);
        order.removeAll(owner);
        return std::all_of(group.begin(), group.end(), [&](const ShownWindow& w) { return above(w, pins); }) &&
               (!ownerShown || keys) && order == before;
    };
    const bool back = QTest::qWaitFor(backInOrder, 15000);
    steps.settle();
    EXPECT_TRUE(back && backInOrder()) << "after the answer (the keyboard in " << keyboardWindow() << "):\n"
                                       << stackingText(widgets);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, QuestionAbovePins, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return caseName(info.param); });

} // namespace QuestionsAbovePinsX11Test
