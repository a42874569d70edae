#include "tutorial/OnboardingWindow.h"

#include "style/PixelRatio.h"
#include "style/ScreenChangeWatch.h"
#include "systemutils/WindowUtils.h"
#include "tutorial/ClosingPage.h"
#include "tutorial/FeatureInfo.h"
#include "tutorial/FeatureUsageTracker.h"
#include "tutorial/LessonView.h"
#include "tutorial/TutorialHost.h"
#include "tutorial/TutorialMetrics.h"
#include "tutorial/TutorialViewport.h"
#include "utils/JuxMetaDataClass.h"
#include "widget2/ThemeControl.h"
#include "widget2/WindowTitleBar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLayout>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWindow>

namespace JuxTutorial {

namespace {

// The smallest ratio the window takes to fit a low work area; below it the page scrolls.
constexpr double kSmallestRatio = 0.85;

const FeatureInfo* findRecord(const QList<FeatureInfo>& catalogue, Feature feature)
{
    for (const FeatureInfo& info : catalogue) {
        if (info.feature == feature) {
            return &info;
        }
    }
    return nullptr;
}

} // namespace

OnboardingWindow::OnboardingWindow(QWidget* parent)
    : BaseWindow(parent), lessonView(new LessonView(this)), viewport(new TutorialViewport(lessonView, this)),
      activationTimer(new QTimer(this))
{
    activationTimer->setSingleShot(true);
    activationTimer->setInterval(100);
    connect(activationTimer, &QTimer::timeout, this, &OnboardingWindow::attemptActivation);
    registerFeatureMetaType();
    setObjectName(QStringLiteral("onboardingWindow"));
    auto* titleBar = new JuxWidget2::WindowTitleBar(this);
    titleBar->setTopmostButtonVisible(false);
    titleBar->setMinimizeButtonVisible(true);
    titleBar->setMaximizeButtonVisible(false);
    titleBar->setDividerVisible(false);
    setWindowTitleBar(titleBar);
    setMainWidget(viewport);

    connect(lessonView, &LessonView::sigContinueRequested, this, &OnboardingWindow::onContinueRequested);
    connect(lessonView, &LessonView::sigBackRequested, this, &OnboardingWindow::onBackRequested);
    connect(lessonView, &LessonView::sigSizeHintChanged, this, &OnboardingWindow::scheduleFit);
    connect(lessonView, &LessonView::sigFloatingBallSettingChanged, this,
            &OnboardingWindow::sigFloatingBallSettingChanged);
    connect(this, &BaseWindow::sigPixelRatioChanged, this, &OnboardingWindow::invalidatePreferredSize);
    // Its fit to the work area (and the ratio it took for it) is measured again on the screen's change.
    connect(new ScreenChangeWatch(this), &ScreenChangeWatch::sigScreenChanged, this,
            &OnboardingWindow::invalidatePreferredSize);
    connect(FeatureUsageTracker::instance(), &FeatureUsageTracker::sigFeatureUsed, this,
            &OnboardingWindow::onFeatureUsed);

    FeatureUsageTracker::instance()->reload();
    updateLesson();
    fitToContent();
}

QList<Feature> OnboardingWindow::lessons()
{
    return {Screenshot,         LongScreenshot,   PinToScreen,   Shapes,
            TextRecognition,    GlobalMouse,      FloatingBall,  ImageTranslation,
            RecordKeysAndMouse, TableRecognition, TrimRecordings};
}

bool OnboardingWindow::lessonViewCurrent() const
{
    return viewport->widget() == lessonView;
}

Feature OnboardingWindow::currentFeature() const
{
    return lessonViewCurrent() ? lessons().at(lessonIndex) : NoFeature;
}

int OnboardingWindow::currentLessonIndex() const
{
    return lessonViewCurrent() ? lessonIndex : -1;
}

bool OnboardingWindow::isClosingPageVisible() const
{
    return closingPage && viewport->widget() == closingPage;
}

void OnboardingWindow::showAndActivate()
{
    if (isMinimized()) {
        showNormal();
    } else {
        show();
    }
    scheduleActivation();
}

void OnboardingWindow::refreshShortcuts()
{
    lessonView->refreshShortcuts();
}

void OnboardingWindow::refreshPreferences()
{
    lessonView->refreshPreferences();
}

void OnboardingWindow::updateLesson()
{
    setWindowTitleBarOverlay(false);
    windowTitleBar()->setAppearance(JuxWidget2::WindowTitleBar::Standard);
    setWindowTitle(tr("Welcome to Velmo"));
    if (isClosingPageVisible()) {
        scheduleFit();
        return;
    }
    windowTitleBar()->setTitle(windowTitle());
    const QList<FeatureInfo> catalogue = GetAllFeatureInfo();
    const QList<Feature> tour = lessons();
    const FeatureInfo* current = findRecord(catalogue, currentFeature());
    const FeatureInfo* next =
        lessonIndex + 1 < tour.size() ? findRecord(catalogue, tour.at(lessonIndex + 1)) : nullptr;
    if (!current) {
        return;
    }
    lessonView->setLesson(*current, lessonIndex, tour.size(), next, lessonIndex > 0);
    lessonView->setTaskCompleted(HasFeatureBeenUsed(currentFeature()), false);
    scheduleFit();
}

void OnboardingWindow::onContinueRequested()
{
    if (!isEnabled() || finished || closed || !lessonViewCurrent()) {
        return;
    }
    lessonView->commitStartupPreference();
    const Feature feature = currentFeature();
    const bool used = HasFeatureBeenUsed(feature);
    emit sigLessonContinued(feature, used);
    if (!used) {
        emit sigLessonSkipped(feature);
    }
    if (lessonIndex + 1 != lessons().size()) {
        ++lessonIndex;
        updateLesson();
        emit sigLessonChanged(currentFeature(), lessonIndex);
        if (shownSinceClose) {
            emit sigPageEntered();
        }
    } else {
        showClosingPage();
    }
}

void OnboardingWindow::onBackRequested()
{
    if (!isEnabled() || finished || closed || !lessonViewCurrent() || lessonIndex == 0) {
        return;
    }
    lessonView->commitStartupPreference();
    --lessonIndex;
    updateLesson();
    emit sigLessonChanged(currentFeature(), lessonIndex);
}

void OnboardingWindow::onFeatureUsed(Feature feature)
{
    if (feature != currentFeature() || feature == NoFeature) {
        return;
    }
    lessonView->setTaskTransitionPaused(!isActiveWindow());
    lessonView->setTaskCompleted(true, true);
}

void OnboardingWindow::showClosingPage()
{
    if (!isEnabled() || finished || closed || isClosingPageVisible()) {
        return;
    }
    if (!closingPage) {
        closingPage = new ClosingPage(this);
        connect(closingPage, &ClosingPage::sigStartRequested, this, &OnboardingWindow::finish);
        connect(closingPage, &ClosingPage::sigLearnMoreRequested, this,
                &OnboardingWindow::onLearnMoreRequested);
        connect(closingPage, &ClosingPage::sigSizeHintChanged, this, &OnboardingWindow::scheduleFit);
    }
    showPage(closingPage);
}

void OnboardingWindow::showPage(QWidget* page)
{
    if (lessonViewCurrent() && page != lessonView) {
        lessonView->applyStartupPreference();
    }
    const bool updatesWereEnabled = updatesEnabled();
    setUpdatesEnabled(false);
    page->ensurePolished();
    viewport->setWidget(page);
    updateLesson();
    fitToContent();
    if (QLayout* own = QWidget::layout()) {
        own->activate();
    }
    if (viewport->layout()) {
        viewport->layout()->invalidate();
        viewport->layout()->activate();
    }
    setUpdatesEnabled(updatesWereEnabled);
    if (updatesWereEnabled) {
        repaint();
    }
    if (shownSinceClose && !closed) {
        emit sigPageEntered();
    }
}

void OnboardingWindow::finish()
{
    if (finished || !isEnabled() || closed || !isClosingPageVisible()) {
        return;
    }
    finished = true;
    int count = 0;
    for (Feature feature : lessons()) {
        count += HasFeatureBeenUsed(feature) ? 1 : 0;
    }
    QPointer<OnboardingWindow> guard(this);
    emit sigFinished(count);
    if (guard) {
        close();
    }
}

void OnboardingWindow::onLearnMoreRequested()
{
    if (!isEnabled() || closed || !isClosingPageVisible()) {
        return;
    }
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(JuxMetaDataClass::instance()->websiteDomain());
    url.setPath(QStringLiteral("/docs/start/quick-start"));
    // A domain that does not form a valid host is not handed to the desktop.
    const bool opened = url.isValid() && !url.host().isEmpty() && QDesktopServices::openUrl(url);
    emit sigLearnMoreRequested(opened);
    if (!opened) {
        qWarning("[OnboardingWindow::onLearnMoreRequested] Cannot open Velmo tips");
    }
}

void OnboardingWindow::showEvent(QShowEvent* event)
{
    BaseWindow::showEvent(event);
    closed = false;
    if (finished) {
        lessonIndex = 0;
        finished = false;
        lessonView->resetStartupPreference();
        viewport->setWidget(lessonView);
    }
    updateLesson();
    scheduleActivation();
    if (!shownSinceClose) {
        shownSinceClose = true;
        emit sigPageEntered();
    }
}

void OnboardingWindow::closeEvent(QCloseEvent* event)
{
    if (!closed) {
        lessonView->applyStartupPreference();
    }
    if (!closed && !finished) {
        emit sigDismissed();
    }
    closed = true;
    shownSinceClose = false;
    QWidget::closeEvent(event);
}

void OnboardingWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    BaseWindow::keyPressEvent(event);
}

void OnboardingWindow::changeEvent(QEvent* event)
{
    BaseWindow::changeEvent(event);
    switch (event->type()) {
    case QEvent::ActivationChange:
        lessonView->setTaskTransitionPaused(!isActiveWindow());
        if (isActiveWindow()) {
            // Already active: a late attempt would take the activation back from a window the
            // user has gone to since.
            activationTimer->stop();
            lessonView->refreshShortcuts();
            lessonView->refreshPreferences();
        }
        break;
    case QEvent::LanguageChange:
        updateLesson();
        break;
    case QEvent::FontChange:
        preferredSizeDirty = true;
        scheduleFit();
        break;
    default:
        break;
    }
}

QSize OnboardingWindow::measurePreferredSize()
{
    QSize size(TutorialMetrics::scaled(924, PixelRatio()), 0);
    const int titleHeight = windowTitleBar()->sizeHint().height();
    const QList<FeatureInfo> catalogue = GetAllFeatureInfo();
    const QList<Feature> tour = lessons();
    auto expand = [&size, titleHeight](QWidget* page) {
        size = size.expandedTo(page->minimumSize() + QSize(0, titleHeight));
    };
    {
        LessonView probe(this);
        probe.hide();
        for (int i = 0; i < tour.size(); ++i) {
            const FeatureInfo* info = findRecord(catalogue, tour.at(i));
            if (!info) {
                continue;
            }
            const FeatureInfo* next = i + 1 < tour.size() ? findRecord(catalogue, tour.at(i + 1)) : nullptr;
            probe.setLesson(*info, i, tour.size(), next, i > 0);
            probe.setTaskCompleted(false, false);
            expand(&probe);
            probe.setTaskCompleted(true, false);
            expand(&probe);
        }
    }
    ClosingPage closing(this);
    closing.hide();
    expand(&closing);
    return size;
}

void OnboardingWindow::fitToContent()
{
    if (isMaximized() || !preferredSizeDirty) {
        return;
    }
    preferredSizeDirty = false;
    const QSize preferred = measurePreferredSize();
    if (QLayout* own = QWidget::layout()) {
        own->activate();
    }
    QScreen* screen = windowHandle() ? windowHandle()->screen() : nullptr;
    if (!screen) {
        screen = QGuiApplication::screenAt(geometry().center());
    }
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), preferred);
    if (screen) {
        // Pages larger than the work area at the screen's ratio: the window takes a smaller one at
        // which they fit, rather than scroll them (sideways too, past a scroll bar); measured
        // again at it.
        const double scale = JuxWidget2::ThemeControl::instance()->uiScaleFactor();
        const double screenRatio = scale * getPixelRatio(screen);
        const double before = PixelRatio();
        // Below ratio 1 too, a little: the tallest lessons (demonstration, step strip and footer)
        // are higher than a 1024x600 screen's work area at ratio 1.
        const double fitted =
            fittingPixelRatio(screenRatio, QSizeF(preferred) / before, area.size(), kSmallestRatio);
        // Measured again at a smaller ratio the pages may still not fit (their sizes round up):
        // smaller again, never back up in the same fit.
        if (qAbs(fitted - before) >= 0.01 && (!fittingRatio || fitted < before)) {
            // Measured again at once: whoever placed the window after showing it sees its size.
            const QScopedValueRollback<bool> once(fittingRatio, true);
            setOwnPixelRatio(fitted < screenRatio ? fitted / scale : 0);
            if (qAbs(PixelRatio() - before) >= 0.01) {
                preferredSizeDirty = true;
                fitToContent();
                return;
            }
        }
    }
    resize(preferred.boundedTo(area.size()));
    if (isVisible()) {
        const int x = qMax(area.left(), qMin(qMax(area.left(), area.right() + 1 - width()), this->x()));
        const int y = qMax(area.top(), qMin(qMax(area.top(), area.bottom() + 1 - height()), this->y()));
        move(x, y);
    }
}

void OnboardingWindow::scheduleFit()
{
    if (fitScheduled) {
        return;
    }
    fitScheduled = true;
    QTimer::singleShot(0, this, [this]() {
        fitScheduled = false;
        fitToContent();
    });
}

void OnboardingWindow::invalidatePreferredSize()
{
    preferredSizeDirty = true;
    scheduleFit();
}

void OnboardingWindow::scheduleActivation()
{
    if (!activationTimer->isActive()) {
        activationTimer->start();
    }
}

void OnboardingWindow::attemptActivation()
{
    if (!isVisible() || isMinimized() || closed) {
        return;
    }
    raise();
    activateWindow();
    ActivateWindowInForeground(this);
}

} // namespace JuxTutorial
