// The tour against a fake host: navigation to the closing page and back, the signals in their
// order, tasks ticking on reported use, finishing, dismissing and showing again, the learn-more
// address, and the window's size inside the screen.
#include "tutorial/OnboardingWindow.h"
#include "TourFixture.h"
#include "tutorial/FeatureInfo.h"
#include "utils/JuxMetaDataClass.h"
#include "widget2/PushButton.h"
#include "widget2/ShortcutInput.h"
#include "widget2/SwitchToggle.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

namespace {

using namespace JuxTutorial;
using tourtest::TourFixture;

// Records every signal of the window as one line, in order.
class SignalLog : public QObject
{
public:
    explicit SignalLog(OnboardingWindow* window)
    {
        connect(window, &OnboardingWindow::sigPageEntered, this, [this]() { lines << "entered"; });
        connect(window, &OnboardingWindow::sigLessonContinued, this, [this](Feature f, bool used) {
            lines << QStringLiteral("continued %1 %2").arg(int(f)).arg(used);
        });
        connect(window, &OnboardingWindow::sigLessonSkipped, this,
                [this](Feature f) { lines << QStringLiteral("skipped %1").arg(int(f)); });
        connect(window, &OnboardingWindow::sigLessonChanged, this, [this](Feature f, int index) {
            lines << QStringLiteral("changed %1 %2").arg(int(f)).arg(index);
        });
        connect(window, &OnboardingWindow::sigFinished, this,
                [this](int count) { lines << QStringLiteral("finished %1").arg(count); });
        connect(window, &OnboardingWindow::sigDismissed, this, [this]() { lines << "dismissed"; });
        connect(window, &OnboardingWindow::sigLearnMoreRequested, this,
                [this](bool opened) { lines << QStringLiteral("learnmore %1").arg(opened); });
    }
    QStringList take()
    {
        QStringList out = lines;
        lines.clear();
        return out;
    }
    QStringList lines;
};

class OnboardingTour : public TourFixture
{
protected:
    void SetUp() override
    {
        TourFixture::SetUp();
        window.reset(new OnboardingWindow);
        log.reset(new SignalLog(window.get()));
    }
    void TearDown() override
    {
        log.reset();
        window.reset();
        TourFixture::TearDown();
    }
    JuxWidget2::PushButton* button(const char* name) const
    {
        return window->findChild<JuxWidget2::PushButton*>(QString::fromLatin1(name));
    }
    QString labelText(const char* name) const
    {
        auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("<none>");
    }
    void clickContinue() { button("lessonContinue")->click(); }
    void clickBack() { button("lessonBack")->click(); }
    void walkToClosingPage()
    {
        for (int i = 0; i < OnboardingWindow::lessons().size(); ++i) {
            clickContinue();
        }
    }

    std::unique_ptr<OnboardingWindow> window;
    std::unique_ptr<SignalLog> log;
};

TEST_F(OnboardingTour, TheLessonsAreTheElevenFeaturesInTourOrder)
{
    const QList<Feature> expected{Screenshot,         LongScreenshot,   PinToScreen,   Shapes,
                                  TextRecognition,    GlobalMouse,      FloatingBall,  ImageTranslation,
                                  RecordKeysAndMouse, TableRecognition, TrimRecordings};
    EXPECT_EQ(OnboardingWindow::lessons(), expected);
    EXPECT_EQ(window->currentFeature(), Screenshot);
    EXPECT_EQ(window->currentLessonIndex(), 0);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Welcome to Velmo"));
    EXPECT_TRUE(log->lines.isEmpty()) << "nothing is emitted before the first show";
}

TEST_F(OnboardingTour, WalkingTheTourEmitsEachStepInOrderAndCountsCompletedLessons)
{
    struct Case
    {
        const char* what;
        QList<Feature> used;
        int completed;
    };
    const Case cases[] = {
        {"nothing used", {}, 0},
        {"two lessons and a feature outside the tour", {Screenshot, Shapes, Eraser}, 2},
        {"every lesson", OnboardingWindow::lessons(), 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        for (Feature f : c.used) {
            use(f);
        }
        window->showAndActivate();
        ASSERT_EQ(log->take(), QStringList{"entered"});
        const QList<Feature> tour = OnboardingWindow::lessons();
        for (int i = 0; i < tour.size(); ++i) {
            clickContinue();
            const bool used = c.used.contains(tour.at(i));
            QStringList expected{QStringLiteral("continued %1 %2").arg(int(tour.at(i))).arg(used)};
            if (!used) {
                expected << QStringLiteral("skipped %1").arg(int(tour.at(i)));
            }
            if (i + 1 < tour.size()) {
                expected << QStringLiteral("changed %1 %2").arg(int(tour.at(i + 1))).arg(i + 1);
            }
            expected << "entered";
            EXPECT_EQ(log->take(), expected) << "lesson " << i;
        }
        EXPECT_TRUE(window->isClosingPageVisible());
        EXPECT_EQ(window->currentFeature(), NoFeature);
        EXPECT_EQ(window->currentLessonIndex(), -1);
        EXPECT_EQ(labelText("closingTitle"), QStringLiteral("Thank you for getting to know Velmo."));

        clickContinue(); // the hidden lesson's buttons do nothing now
        EXPECT_TRUE(log->take().isEmpty());
        button("closingStart")->click();
        EXPECT_EQ(log->take(), QStringList{QStringLiteral("finished %1").arg(c.completed)});
        EXPECT_FALSE(window->isVisible());
        button("closingStart")->click();
        EXPECT_TRUE(log->take().isEmpty()) << "a finished tour finishes once";
    }
}

TEST_F(OnboardingTour, BackMovesOneLessonAndDoesNothingOnTheFirst)
{
    window->showAndActivate();
    log->take();
    EXPECT_FALSE(button("lessonBack")->isVisibleTo(window.get()));
    clickBack();
    EXPECT_TRUE(log->take().isEmpty());
    EXPECT_EQ(window->currentLessonIndex(), 0);

    clickContinue();
    clickContinue();
    log->take();
    EXPECT_TRUE(button("lessonBack")->isVisibleTo(window.get()));
    clickBack();
    EXPECT_EQ(log->take(), QStringList{QStringLiteral("changed %1 1").arg(int(LongScreenshot))})
        << "no page-entered after back";
    EXPECT_EQ(window->currentFeature(), LongScreenshot);
}

TEST_F(OnboardingTour, FooterAndTaskFollowTheLessonAndTheReportedUse)
{
    window->showAndActivate();
    EXPECT_EQ(labelText("lessonPosition"), QStringLiteral("Lesson 1 of 11"));
    EXPECT_EQ(labelText("nextLessonTitle"), QStringLiteral("Long screenshot"));
    EXPECT_EQ(button("lessonContinue")->text(), QStringLiteral("Skip this step"));

    use(Shapes); // not the lesson on screen
    EXPECT_EQ(button("lessonContinue")->text(), QStringLiteral("Skip this step"));
    use(Screenshot);
    EXPECT_EQ(button("lessonContinue")->text(), QStringLiteral("Enter next step"));
    log->take();
    clickContinue();
    EXPECT_EQ(log->take().first(), QStringLiteral("continued %1 1").arg(int(Screenshot)));

    // Shapes was used while another lesson was on screen: its lesson opens ticked.
    clickContinue();
    clickContinue();
    EXPECT_EQ(window->currentFeature(), Shapes);
    EXPECT_EQ(button("lessonContinue")->text(), QStringLiteral("Enter next step"));
}

TEST_F(OnboardingTour, TheLastLessonOffersToFinish)
{
    window->showAndActivate();
    for (int i = 0; i < 10; ++i) {
        clickContinue();
    }
    EXPECT_EQ(labelText("lessonPosition"), QStringLiteral("Lesson 11 of 11"));
    EXPECT_EQ(labelText("nextLessonTitle"), QStringLiteral("Ready to use Velmo"));
    EXPECT_EQ(button("lessonContinue")->text(), QStringLiteral("Skip and finish"));
    use(TrimRecordings);
    EXPECT_EQ(button("lessonContinue")->text(), QStringLiteral("Finish"));
}

TEST_F(OnboardingTour, EscapeDismissesAndAShowContinuesWhereItWas)
{
    struct Case
    {
        const char* what;
        int continues;
        bool closingPage;
    };
    const Case cases[] = {{"on a lesson", 3, false}, {"on the closing page", 11, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        window->showAndActivate();
        for (int i = 0; i < c.continues; ++i) {
            clickContinue();
        }
        log->take();
        QTest::keyClick(window.get(), Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(log->take(), QStringList{"dismissed"});
        window->close();
        EXPECT_TRUE(log->take().isEmpty()) << "closing again reports nothing";

        window->showAndActivate();
        EXPECT_EQ(log->take(), QStringList{"entered"});
        EXPECT_EQ(window->isClosingPageVisible(), c.closingPage);
        if (!c.closingPage) {
            EXPECT_EQ(window->currentLessonIndex(), c.continues);
        }
    }
}

TEST_F(OnboardingTour, AFinishedTourStartsAgainOnTheNextShow)
{
    window->showAndActivate();
    walkToClosingPage();
    button("closingStart")->click();
    log->take();
    window->showAndActivate();
    EXPECT_EQ(log->take(), QStringList{"entered"});
    EXPECT_EQ(window->currentLessonIndex(), 0);
    walkToClosingPage();
    log->take();
    button("closingStart")->click();
    EXPECT_EQ(log->take(), QStringList{"finished 0"});
}

// Stands in for the desktop's browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

TEST_F(OnboardingTour, LearnMoreOpensTheRegionsQuickStartPage)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    window->showAndActivate();
    walkToClosingPage();
    log->take();
    button("closingLearnMore")->click();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.first().toString(), QStringLiteral("https://") +
                                                   JuxMetaDataClass::instance()->websiteDomain() +
                                                   QStringLiteral("/docs/start/quick-start"));
    EXPECT_EQ(log->take(), QStringList{"learnmore 1"});
    EXPECT_TRUE(window->isClosingPageVisible()) << "the page stays";
}

TEST_F(OnboardingTour, LeavingALessonSavesLogOnStartOnce)
{
    window->showAndActivate();
    clickContinue();
    EXPECT_EQ(startup.setCalls, 1);
    EXPECT_TRUE(startup.value);
    clickContinue();
    clickBack();
    window->close();
    EXPECT_EQ(startup.setCalls, 1) << "a saved value is not sent again";
}

TEST_F(OnboardingTour, TheWindowCoversEveryPageAndStaysInsideTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    window->showAndActivate();
    QCoreApplication::processEvents();
    EXPECT_GE(window->width(), qMin(924, area.width()));
    EXPECT_LE(window->width(), area.width());
    EXPECT_LE(window->height(), area.height());
    EXPECT_TRUE(area.contains(window->geometry()))
        << "window " << window->geometry().width() << "x" << window->geometry().height();
    const QSize firstSize = window->size();
    walkToClosingPage();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->size(), firstSize) << "measured once over every page";
}

TEST_F(OnboardingTour, TheFloatingBallLessonsSwitchReachesTheHostAndIsPassedOn)
{
    QSignalSpy changed(window.get(), &OnboardingWindow::sigFloatingBallSettingChanged);
    window->showAndActivate();
    for (int i = 0; i < 6; ++i) {
        clickContinue();
    }
    ASSERT_EQ(window->currentFeature(), FloatingBall);
    auto* toggle = window->findChild<JuxWidget2::SwitchToggle*>(QStringLiteral("floatingBallToggle"));
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(toggle->isVisibleTo(window.get()));
    toggle->setChecked(false);
    EXPECT_FALSE(ball.value);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0), (QVariantList{false, true}));

    ball.value = true; // changed in the settings window meanwhile
    window->refreshPreferences();
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(changed.count(), 1) << "a refresh reports nothing";
}

TEST_F(OnboardingTour, RefreshShortcutsShowsTheHostsNewShortcut)
{
    window->showAndActivate();
    auto* field = window->findChild<JuxWidget2::ShortcutInput*>(QStringLiteral("shortcutInput"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->keySequence(), QKeySequence(QStringLiteral("Ctrl+Alt+A")));
    shortcuts[int(Screenshot)] = QKeySequence(QStringLiteral("Ctrl+Shift+A"));
    window->refreshShortcuts();
    EXPECT_EQ(field->keySequence(), QKeySequence(QStringLiteral("Ctrl+Shift+A")));
}

} // namespace

#include "OnboardingWindowTest.moc"
