#include "tutorial/LessonView.h"

#include "tutorial/FloatingBallPreference.h"
#include "tutorial/LessonFooter.h"
#include "tutorial/ShortcutHint.h"
#include "tutorial/StartupPreference.h"
#include "tutorial/StepProgress.h"
#include "tutorial/TutorialHost.h"
#include "tutorial/TutorialMetrics.h"
#include "tutorial/engine/AnimationWidget.h"
#include "tutorial/lessons/CaptureRecognitionAnimation.h"
#include "tutorial/lessons/ClipboardPinAnimation.h"
#include "tutorial/pieces/TutorialColors.h"
#include "widget2/TaskCompletion.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace JuxTutorial {

LessonView::LessonView(QWidget* parent)
    : BaseWidget(parent), contentPanel(new JuxWidget2::BaseWidget(this)),
      animationPanel(new JuxWidget2::BaseWidget(this)), titleLabel(new QLabel(contentPanel)),
      descriptionLabel(new QLabel(contentPanel)), shortcutHint(new ShortcutHint(contentPanel)),
      taskCompletion(new JuxWidget2::TaskCompletion(contentPanel)),
      floatingBallPreference(new FloatingBallPreference(contentPanel)),
      startupPreference(new StartupPreference(this)), footer(new LessonFooter(contentPanel)),
      stepProgress(new StepProgress(animationPanel)), gridLayout(new QGridLayout(this)),
      textLayout(new QVBoxLayout), contentLayout(new QVBoxLayout(contentPanel)),
      animationLayout(new QVBoxLayout(animationPanel))
{
    setObjectName(QStringLiteral("lessonView"));
    contentPanel->setObjectName(QStringLiteral("lessonContent"));
    titleLabel->setObjectName(QStringLiteral("lessonTitle"));
    descriptionLabel->setObjectName(QStringLiteral("lessonDescription"));
    taskCompletion->setObjectName(QStringLiteral("lessonTask"));
    stepProgress->setObjectName(QStringLiteral("animationProgress"));

    shortcutHint->setEditingEnabled(false);
    for (QLabel* label : {titleLabel, descriptionLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    }

    textLayout->addWidget(titleLabel);
    textLayout->addWidget(descriptionLabel);
    textLayout->addWidget(shortcutHint);
    textLayout->addWidget(taskCompletion);
    textLayout->addWidget(floatingBallPreference);
    floatingBallPreference->hide();
    contentLayout->addLayout(textLayout);
    contentLayout->addStretch(1);
    contentLayout->addWidget(footer);
    animationLayout->addWidget(stepProgress);
    gridLayout->addWidget(contentPanel, 0, 0, 2, 1);
    gridLayout->addWidget(animationPanel, 0, 1, Qt::AlignVCenter);
    gridLayout->addWidget(startupPreference, 1, 1, Qt::AlignRight | Qt::AlignBottom);
    gridLayout->setColumnStretch(0, 1);
    gridLayout->setRowStretch(0, 1);

    connect(footer, &LessonFooter::sigContinueRequested, this, &LessonView::sigContinueRequested);
    connect(footer, &LessonFooter::sigBackRequested, this, &LessonView::sigBackRequested);
    connect(shortcutHint, &ShortcutHint::sigShortcutRequested, this, &LessonView::onShortcutRequested);
    connect(floatingBallPreference, &FloatingBallPreference::sigChanged, this,
            &LessonView::sigFloatingBallSettingChanged);
    connect(floatingBallPreference, &FloatingBallPreference::sigSizeHintChanged, this,
            &LessonView::updateContentSize);

    updateMetrics();
    onThemeChanged();
}

void LessonView::onThemeChanged()
{
    const auto& theme = ColorTheme();
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, TutorialColors::surface(theme));
    pal.setColor(QPalette::All, QPalette::WindowText, TutorialColors::foreground(theme));
    setPalette(pal);
    setAutoFillBackground(true);
    titleLabel->setPalette(pal);
    pal.setColor(QPalette::All, QPalette::WindowText, TutorialColors::mutedForeground(theme));
    descriptionLabel->setPalette(pal);
}

void LessonView::updateMetrics()
{
    const double pr = PixelRatio();
    auto px = [pr](double v) { return TutorialMetrics::scaled(v, pr); };
    gridLayout->setContentsMargins(px(48), px(32), px(48), px(32));
    gridLayout->setHorizontalSpacing(px(32));
    gridLayout->setVerticalSpacing(px(12));
    textLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    animationLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->setSpacing(px(12));
    contentLayout->setSpacing(px(24));
    animationLayout->setSpacing(px(18));
    titleLabel->setFont(TutorialMetrics::pixelFont(font(), 30, 75, pr));
    descriptionLabel->setFont(TutorialMetrics::pixelFont(font(), 14, font().weight(), pr));
    updateContentSize();
}

void LessonView::updateContentSize()
{
    textLayout->invalidate();
    contentLayout->invalidate();
    int w = 360;
    w = qMax(w, taskCompletion->minimumSizeHint().width());
    w = qMax(w, descriptionLabel->minimumSizeHint().width());
    w = qMax(w, titleLabel->minimumSizeHint().width());
    w = qMax(w, footer->minimumSizeHint().width());
    if (!floatingBallPreference->isHidden()) {
        w = qMax(w, floatingBallPreference->minimumSizeHint().width());
    }
    if (!shortcutHint->isHidden()) {
        w = qMax(w, shortcutHint->minimumSizeHint().width());
    }
    contentPanel->setMinimumWidth(w);
    for (QLabel* label : {titleLabel, descriptionLabel}) {
        label->setMinimumHeight(0);
        label->setMinimumHeight(qMax(0, label->heightForWidth(w)));
    }
    textLayout->invalidate();
    contentLayout->invalidate();
    contentPanel->setMinimumHeight(
        qMax(contentLayout->totalHeightForWidth(w), contentLayout->minimumSize().height()));
    if (m_animation) {
        const QSize demo = m_animation->minimumSizeHint();
        m_animation->setMinimumSize(demo);
        // The strip keeps its measured width as its minimum; it has no minimum size hint of its own.
        const int strip = qMax(stepProgress->minimumSizeHint().width(), stepProgress->minimumWidth());
        animationPanel->setFixedWidth(
            qMax(qMax(demo.width(), strip), startupPreference->minimumSizeHint().width()));
        // Its height is fixed at its size hint's (its minimum size hint has none): a page measured
        // without it was too low for the strip and the footer.
        animationPanel->setMinimumHeight(animationLayout->spacing() + stepProgress->sizeHint().height() +
                                         demo.height());
    }
    animationLayout->invalidate();
    gridLayout->invalidate();
    setMinimumSize(gridLayout->minimumSize());
    updateGeometry();
    emit sigSizeHintChanged();
}

int LessonView::heightForWidth(int width) const
{
    return qMax(minimumHeight(), gridLayout->minimumHeightForWidth(width));
}

void LessonView::setLesson(const FeatureInfo& info, int index, int count, const FeatureInfo* next,
                           bool canGoBack)
{
    const Feature previous = m_feature;
    m_feature = info.feature;
    floatingBallPreference->setVisible(m_feature == FloatingBall);
    startupPreference->refresh();
    if (m_feature == FloatingBall) {
        floatingBallPreference->refresh();
    }
    titleLabel->setText(info.subtitle);
    descriptionLabel->setText(info.description);
    taskCompletion->setTaskName(info.task);
    m_shortcutType = info.shortcutType;
    m_shortcuts = info.shortcuts;
    shortcutHint->setLabel(GetFeatureShortcutPrompt(m_shortcutType));
    footer->setLesson(index, count, next, canGoBack);
    if (m_feature != previous) {
        shortcutHint->cancelListening();
        replaceAnimation(info);
        taskCompletion->setState(JuxWidget2::TaskCompletion::State::Incomplete, false);
    }
    refreshShortcuts();
    updateContentSize();
}

void LessonView::replaceAnimation(const FeatureInfo& info)
{
    delete m_animation.data();
    m_animation = info.createAnimation ? info.createAnimation() : nullptr;
    stepProgress->setVisible(m_animation != nullptr);
    if (!m_animation) {
        return;
    }
    AnimationWidget* animation = m_animation;
    animation->setObjectName(QStringLiteral("lessonAnimation"));
    animationLayout->insertWidget(0, animation);
    connect(animation, &AnimationWidget::sigStepChanged, stepProgress, &StepProgress::setStep);
    connect(stepProgress, &StepProgress::sigStepRequested, animation, &AnimationWidget::jumpToStep);
    connect(animation, &AnimationWidget::sigStepsChanged, this, [this, animation]() {
        if (!animation->stepNames().isEmpty()) {
            stepProgress->setStepLabels(animation->stepNames());
        }
        updateContentSize();
    });
    connect(animation, &AnimationWidget::sigSizeHintChanged, this, &LessonView::updateContentSize);
    if (!animation->stepNames().isEmpty()) {
        stepProgress->setStepLabels(animation->stepNames());
    }
    stepProgress->setStep(animation->currentStep());
    animation->play();
}

AnimationWidget* LessonView::animation() const
{
    return m_animation.data();
}

void LessonView::setTaskCompleted(bool completed, bool animate)
{
    taskCompletion->setState(completed ? JuxWidget2::TaskCompletion::State::Completed
                                       : JuxWidget2::TaskCompletion::State::Incomplete,
                             animate);
    footer->setTaskCompleted(completed);
    updateContentSize();
}

void LessonView::setTaskTransitionPaused(bool paused)
{
    taskCompletion->setTransitionPaused(paused);
}

void LessonView::refreshShortcuts()
{
    m_shortcuts = GetFeatureShortcuts(m_feature);
    const QKeySequence primary = m_shortcuts.isEmpty() ? QKeySequence() : m_shortcuts.first();
    shortcutHint->setVisible(m_shortcutType != NoPrompt && !m_shortcuts.isEmpty());
    shortcutHint->setEnabled(!primary.isEmpty() || CanSetFeatureShortcut());
    const QList<QKeySequence> shown = shortcutHint->keySequences();
    if (shown != m_shortcuts) {
        shortcutHint->setKeySequences(m_shortcuts);
    }
    if (auto* capture = qobject_cast<CaptureRecognitionAnimation*>(m_animation.data())) {
        capture->setCaptureShortcut(primary);
    }
    if (auto* clipboardPin = qobject_cast<ClipboardPinAnimation*>(m_animation.data())) {
        clipboardPin->setShortcut(primary);
    }
    updateContentSize();
}

void LessonView::onShortcutRequested(const QKeySequence& sequence, qulonglong requestId)
{
    const bool ok = SetFeatureShortcut(m_feature, sequence);
    shortcutHint->setSettingResult(
        requestId, ok ? ShortcutHint::SettingResult::Saved : ShortcutHint::SettingResult::Error, QString());
    if (ok) {
        refreshShortcuts();
    }
}

void LessonView::refreshPreferences()
{
    startupPreference->refresh();
    if (m_feature == FloatingBall) {
        floatingBallPreference->refresh();
    }
}

void LessonView::commitStartupPreference()
{
    startupPreference->commit();
}

void LessonView::applyStartupPreference()
{
    startupPreference->apply();
}

void LessonView::resetStartupPreference()
{
    startupPreference->reset();
}

void LessonView::changeEvent(QEvent* event)
{
    BaseWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        updateMetrics();
    }
}

void LessonView::onPixelRatioChanged()
{
    updateMetrics();
}

} // namespace JuxTutorial
