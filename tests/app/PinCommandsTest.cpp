// The pin commands of the command object over a recording pin manager.
#include "core/PinCommands.h"
#include "base/seams/NotificationSeam.h"
#include "base/seams/OverlaySeam.h"
#include "base/seams/PinSeam.h"
#include "base/seams/UsageTrackSeam.h"
#include "core/Velmo.h"
#include "support/StoreFolder.h"
#include "utils/JuxLocalStorage.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class FakePins : public PinSeam
{
public:
    FakePins(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto pin = std::make_unique<QWidget>();
            pin->setObjectName(QStringLiteral("pin%1").arg(i));
            pins.push_back(std::move(pin));
        }
    }
    QList<QObject*> openPins() override
    {
        QList<QObject*> list;
        for (const auto& pin : pins) {
            if (!closed && !destroyed.contains(pin.get())) {
                list.append(pin.get());
            }
        }
        return list;
    }
    QList<QObject*> selectedPins() override { return selected; }
    void closeAllPins() override { closed = true; }
    void destroyPin(QObject* pin) override { destroyed.append(pin); }
    bool isAllPinsHidden() override { return hidden; }
    void setAllPinsHidden(bool h, const QList<QObject*>& except) override
    {
        hidden = h;
        keptVisible = except;
    }
    QList<QObject*> pinsTopmostFirst() override { return stacking; }
    void hideAllPinsAsStacked(const QList<QObject*>& topmostFirst) override
    {
        hidden = true;
        hiddenAsStacked = topmostFirst;
    }
    bool restoreLastClosedPin() override { return canRestore; }
    void activateTopPin(bool) override { ++activations; }
    bool isMousePenetration(QObject* pin) override { return penetrating.contains(pin); }
    void setMousePenetration(QObject* pin, bool on) override
    {
        penetrating.removeAll(pin);
        if (on) {
            penetrating.append(pin);
        }
    }
    QObject* loadFromMimeData(const QMimeData* data, bool* handled, bool* repeated) override
    {
        loadedUrls = data ? data->urls() : QList<QUrl>();
        if (handled) {
            *handled = false;
        }
        if (repeated) {
            *repeated = false;
        }
        return nullptr;
    }
    void setDisplayMode(QObject* pin, int mode) override
    {
        modeChanges.append(pin);
        pin->setProperty("DisplayMode", mode);
    }
    QPixmap grabPixmap(QObject*) override
    {
        QPixmap p(4, 3);
        p.fill(Qt::blue);
        return p;
    }

    std::vector<std::unique_ptr<QWidget>> pins;
    QList<QObject*> selected, destroyed, keptVisible, penetrating, modeChanges, stacking, hiddenAsStacked;
    QList<QUrl> loadedUrls;
    bool closed = false, hidden = false, canRestore = false;
    int activations = 0;
};

class Recorder : public NotificationSeam, public UsageTrackSeam
{
public:
    bool showNotification(const AppNotice& notice) override
    {
        notices.append(notice.title + "|" + notice.text);
        return true;
    }
    bool showToast(int kind, const QString& text, int ms) override
    {
        toasts.append(QStringLiteral("%1|%2|%3").arg(kind).arg(text).arg(ms));
        return true;
    }
    void trackEvent(const QString& name, const QJsonObject& properties) override
    {
        events.append({name, properties});
    }
    QStringList notices, toasts;
    QList<QPair<QString, QJsonObject>> events;
};

struct Answer
{
    int button;
    bool notAskAgain;
};

class PinCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        LocalStorage.init(mDir.filePath("LocalStorage.data"));
        for (const char* key : {"CloseAllPinConfirm", "DestoryAllPinConfirm", "HideOrShowAllPinConfirm"}) {
            LocalStorage.remove(QString::fromLatin1(key));
        }
        PinCommands::setConfirmFunction(
            [this](const QString& title, const QString& message, bool* notAskAgain) {
                questions.append(title + "|" + message);
                const Answer a = answers.isEmpty() ? Answer{1, false} : answers.takeFirst();
                *notAskAgain = a.notAskAgain;
                return a.button;
            });
        NotificationSeam::install(&recorder);
        UsageTrackSeam::install(&recorder);
        OverlaySeam::install(&noOverlay);
    }
    void TearDown() override
    {
        PinSeam::install(nullptr);
        NotificationSeam::install(nullptr);
        UsageTrackSeam::install(nullptr);
        OverlaySeam::install(nullptr);
    }
    FakePins& pins(int count)
    {
        fake = std::make_unique<FakePins>(count);
        PinSeam::install(fake.get());
        return *fake;
    }

    velmo::test::StoreFolder mDir;
    Recorder recorder;
    OverlaySeam noOverlay;
    std::unique_ptr<FakePins> fake;
    QList<Answer> answers;
    QStringList questions;
};

TEST_F(PinCommandsTest, CloseAllAsksWithTheCountAndRemembersATickedBoxEvenOnCancel)
{
    FakePins& p = pins(3);
    answers = {{0, true}};
    Velmo::instance()->closeAllPin();
    EXPECT_EQ(questions, QStringList{"Close Confirmation|Close all 3 pins?"});
    EXPECT_FALSE(p.closed);

    Velmo::instance()->closeAllPin();
    EXPECT_EQ(questions.size(), 1); // not asked again
    EXPECT_TRUE(p.closed);
}

TEST_F(PinCommandsTest, DestroyRemembersTheBoxOnlyWithYes)
{
    FakePins& p = pins(2);
    answers = {{0, true}, {1, false}};
    PinCommands::destoryAllPin();
    EXPECT_TRUE(p.destroyed.isEmpty());
    PinCommands::destoryAllPin();
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(p.destroyed.size(), 2);
}

TEST_F(PinCommandsTest, WithoutPinsNothingIsAsked)
{
    pins(0);
    PinCommands::closeAllPin();
    PinCommands::destoryAllPin();
    PinCommands::hideOrShowAllPin();
    PinCommands::saveAllPinImageTo(mDir.filePath("out"));
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_FALSE(QDir(mDir.filePath("out")).exists());
}

TEST_F(PinCommandsTest, HideOrShowAllToggles)
{
    FakePins& p = pins(2);
    PinCommands::hideOrShowAllPin();
    EXPECT_TRUE(p.hidden);
    PinCommands::hideOrShowAllPin();
    EXPECT_FALSE(p.hidden);
}

// The question's window, as it closes, gives the focus back to a pin that the window manager may
// raise: the pins come back in the stacking the user saw when asking, without one closed meanwhile.
TEST_F(PinCommandsTest, HideAllKeepsTheStackingSeenWhileAsking)
{
    FakePins& p = pins(3);
    const QList<QObject*> open = p.openPins();
    p.stacking = {open.at(2), open.at(0), open.at(1)};
    PinCommands::setConfirmFunction([&](const QString&, const QString&, bool* notAskAgain) {
        *notAskAgain = false;
        p.stacking = {open.at(1), open.at(2), open.at(0)};
        p.pins.erase(p.pins.begin());
        return 1;
    });
    PinCommands::hideOrShowAllPin();
    EXPECT_TRUE(p.hidden);
    EXPECT_EQ(p.hiddenAsStacked, (QList<QObject*>{open.at(2), open.at(1)}));
}

TEST_F(PinCommandsTest, HideExceptSelectedKeepsTheSelectionOrTheActivePin)
{
    FakePins& p = pins(3);
    p.selected = {p.pins[2].get()};
    PinCommands::hideOrShowPinsExceptSelected();
    EXPECT_TRUE(p.hidden);
    EXPECT_EQ(p.keptVisible, QList<QObject*>{p.pins[2].get()});

    PinCommands::hideOrShowPinsExceptSelected(); // all hidden: show them all
    EXPECT_FALSE(p.hidden);

    p.selected.clear();
    PinCommands::hideOrShowPinsExceptSelected();
    EXPECT_FALSE(p.hidden);
    EXPECT_EQ(recorder.toasts,
              QStringList{"2|No pins are currently selected. Please select pins and try again.|3000"});

    p.pins[1]->show();
    p.pins[1]->activateWindow();
    QApplication::setActiveWindow(p.pins[1].get());
    if (QApplication::activeWindow() == p.pins[1].get()) {
        PinCommands::hideOrShowPinsExceptSelected();
        EXPECT_TRUE(p.hidden);
        EXPECT_EQ(p.keptVisible, QList<QObject*>{p.pins[1].get()});
    }
}

TEST_F(PinCommandsTest, ClickThroughIsSwitchedOffEverywhereWhenNoPinIsUnderTheCursor)
{
    FakePins& p = pins(3);
    p.penetrating = {p.pins[0].get(), p.pins[2].get()};
    PinCommands::trigMousePenetration();
    EXPECT_TRUE(p.penetrating.isEmpty());
}

TEST_F(PinCommandsTest, PinFromFilesTakesOnlyExistingFiles)
{
    FakePins& p = pins(0);
    const QString a = mDir.filePath("a.png");
    QFile(a).open(QIODevice::WriteOnly);
    EXPECT_FALSE(PinCommands::pinFromFiles({}));
    EXPECT_FALSE(PinCommands::pinFromFiles({mDir.filePath("b.png")}));
    EXPECT_TRUE(recorder.events.isEmpty());

    EXPECT_TRUE(Velmo::instance()->pinFromFiles({a, mDir.filePath("b.png")}, "Drop"));
    EXPECT_EQ(p.loadedUrls, QList<QUrl>{QUrl::fromLocalFile(a)});
    ASSERT_EQ(recorder.events.size(), 1);
    EXPECT_EQ(recorder.events[0].first, "PinFromFiles");
    EXPECT_EQ(recorder.events[0].second, (QJsonObject{{"FileCount", "1"}, {"Source", "Drop"}}));
    EXPECT_TRUE(Velmo::instance()->pinFromFiles({a}));
    EXPECT_FALSE(recorder.events[1].second.contains("Source"));
}

TEST_F(PinCommandsTest, AnEmptyClipboardGivesAWarningAndStillAnswers1)
{
    pins(0);
    QApplication::clipboard()->clear();
    EXPECT_EQ(Velmo::instance()->pinFromClipBoard(), 1);
    EXPECT_EQ(recorder.toasts, QStringList{"2|No data available in clipboard for pinning|2000"});
}

TEST_F(PinCommandsTest, RestoreWithoutARecordTellsTheUserAndActivatesTheTopPin)
{
    FakePins& p = pins(1);
    EXPECT_FALSE(PinCommands::restoreLastClosedPin());
    EXPECT_EQ(recorder.notices, QStringList{"Restore failed|No available record found"});
    EXPECT_TRUE(QTest::qWaitFor([&]() { return p.activations > 0; }, 1000)) << p.activations;
    p.canRestore = true;
    EXPECT_TRUE(PinCommands::restoreLastClosedPin());
}

TEST_F(PinCommandsTest, RegionOfInterestModeChangesOnlyPinsInTheOtherMode)
{
    FakePins& p = pins(3);
    p.pins[1]->setProperty("DisplayMode", 1);
    PinCommands::setAllPinToRoiMode();
    EXPECT_EQ(p.modeChanges, (QList<QObject*>{p.pins[0].get(), p.pins[2].get()}));
    p.modeChanges.clear();
    PinCommands::unsetAllPinToRoiMode();
    EXPECT_EQ(p.modeChanges.size(), 3);
}

TEST_F(PinCommandsTest, SaveAllNumbersTheImagesAndKeepsExistingFiles)
{
    pins(2);
    PinCommands::setSaveFileNameFunction(
        [](const QString& ext) { return "Velmo_2024-01-02_03-04-05." + ext; });
    const QString folder = mDir.filePath("saved");
    PinCommands::saveAllPinImageTo(folder);
    PinCommands::saveAllPinImageTo(folder);
    PinCommands::setSaveFileNameFunction(nullptr);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              QStringList({"Velmo_2024-01-02_03-04-05_(0).png", "Velmo_2024-01-02_03-04-05_(0)_1.png",
                           "Velmo_2024-01-02_03-04-05_(1).png", "Velmo_2024-01-02_03-04-05_(1)_1.png"}));
    EXPECT_EQ(QImage(QDir(folder).filePath("Velmo_2024-01-02_03-04-05_(1).png")).size(), QSize(4, 3));
}

} // namespace
