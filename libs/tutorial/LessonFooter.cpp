#include "tutorial/LessonFooter.h"

#include "platform/kits/VelmoIcon.h"
#include "tutorial/FeatureInfo.h"
#include "tutorial/TutorialMetrics.h"
#include "tutorial/pieces/TutorialColors.h"
#include "widget2/Divider.h"
#include "widget2/PushButton.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>

namespace JuxTutorial {

namespace {
// The glyph of the closing line when no lesson follows.
constexpr ushort kFinishGlyph = 0xE6C9;
} // namespace

LessonFooter::LessonFooter(QWidget* parent)
    : BaseWidget(parent), positionLabel(new QLabel(this)), captionLabel(new QLabel(this)),
      nextTitleLabel(new QLabel(this)), nextCard(new JuxWidget2::BaseWidget(this)),
      backButton(new JuxWidget2::PushButton(this)), continueButton(new JuxWidget2::PushButton(this)),
      headerLayout(new QHBoxLayout), buttonLayout(new QHBoxLayout), cardLayout(new QVBoxLayout(nextCard)),
      mainLayout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("lessonFooter"));
    positionLabel->setObjectName(QStringLiteral("lessonPosition"));
    nextTitleLabel->setObjectName(QStringLiteral("nextLessonTitle"));
    backButton->setObjectName(QStringLiteral("lessonBack"));
    continueButton->setObjectName(QStringLiteral("lessonContinue"));
    for (QLabel* label : {positionLabel, captionLabel, nextTitleLabel}) {
        label->setTextFormat(Qt::PlainText);
    }
    nextTitleLabel->setWordWrap(true);

    headerLayout->addWidget(positionLabel);
    headerLayout->addWidget(new JuxWidget2::Divider(Qt::Horizontal, this), 1);
    captionLabel->setParent(nextCard);
    nextTitleLabel->setParent(nextCard);
    cardLayout->addWidget(captionLabel);
    cardLayout->addWidget(nextTitleLabel);
    buttonLayout->addWidget(continueButton);
    buttonLayout->addStretch(1);
    buttonLayout->addWidget(backButton);
    mainLayout->addLayout(headerLayout);
    mainLayout->addWidget(nextCard);
    mainLayout->addLayout(buttonLayout);

    connect(backButton, &JuxWidget2::PushButton::sigClicked, this, &LessonFooter::sigBackRequested);
    connect(continueButton, &JuxWidget2::PushButton::sigClicked, this, &LessonFooter::sigContinueRequested);

    retranslate();
    updateMetrics();
    onThemeChanged();
}

void LessonFooter::setLesson(int index, int count, const FeatureInfo* next, bool back)
{
    lessonIndex = index;
    lessonCount = count;
    canGoBack = back;
    nextTitle = next ? next->title : QString();
    nextIcon = next ? next->icon : QChar(kFinishGlyph);
    retranslate();
    update();
}

void LessonFooter::setTaskCompleted(bool completed)
{
    taskCompleted = completed;
    retranslate();
}

void LessonFooter::retranslate()
{
    positionLabel->setText(tr("Lesson %1 of %2").arg(lessonIndex + 1).arg(lessonCount));
    const bool hasNext = !nextTitle.isEmpty();
    captionLabel->setText(hasNext ? tr("Up next") : tr("Last lesson"));
    nextTitleLabel->setText(hasNext ? nextTitle : tr("Ready to use Velmo"));

    backButton->setText(tr("Back to previous step"));
    backButton->setVisible(canGoBack);
    backButton->setAppearance(JuxWidget2::PushButton::Appearance::Link);
    backButton->setStatus(JuxWidget2::PushButton::Status::Normal);
    backButton->setHorizontalPadding(0);

    if (taskCompleted) {
        continueButton->setText(hasNext ? tr("Enter next step") : tr("Finish"));
        continueButton->setStatus(JuxWidget2::PushButton::Status::Recommended);
        continueButton->setAppearance(JuxWidget2::PushButton::Appearance::Filled);
        continueButton->setHorizontalPadding(12);
    } else {
        continueButton->setText(hasNext ? tr("Skip this step") : tr("Skip and finish"));
        continueButton->setStatus(JuxWidget2::PushButton::Status::Normal);
        continueButton->setAppearance(JuxWidget2::PushButton::Appearance::Link);
        continueButton->setHorizontalPadding(0);
    }
    continueButton->setFixedHeight(TutorialMetrics::scaled(32, PixelRatio()));
    // The button row's own cache too: a page never shown (the window's measuring probe) kept the
    // row's width from before the back button showed.
    buttonLayout->invalidate();
    updateGeometry();
}

void LessonFooter::updateMetrics()
{
    metricsScheduled = false;
    const double pr = PixelRatio();
    const int gap = TutorialMetrics::scaled(12, pr);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(gap);
    headerLayout->setSpacing(gap);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->setSpacing(gap);
    cardLayout->setContentsMargins(TutorialMetrics::scaled(52, pr), 0, 0, 0);
    cardLayout->setSpacing(0);
    nextCard->setMinimumHeight(TutorialMetrics::scaled(40, pr));
    backButton->setFixedHeight(TutorialMetrics::scaled(32, pr));
    continueButton->setFixedHeight(TutorialMetrics::scaled(32, pr));
    positionLabel->setFont(TutorialMetrics::pixelFont(font(), 11, 57, pr));
    captionLabel->setFont(TutorialMetrics::pixelFont(font(), 11, 50, pr));
    nextTitleLabel->setFont(TutorialMetrics::pixelFont(font(), 14, 57, pr));
    updateGeometry();
}

void LessonFooter::scheduleMetrics()
{
    if (metricsScheduled) {
        return;
    }
    metricsScheduled = true;
    QMetaObject::invokeMethod(
        this, [this]() { updateMetrics(); }, Qt::QueuedConnection);
}

void LessonFooter::onThemeChanged()
{
    const auto& theme = ColorTheme();
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::WindowText, TutorialColors::mutedForeground(theme));
    setPalette(pal);
    positionLabel->setPalette(pal);
    captionLabel->setPalette(pal);
    pal.setColor(QPalette::All, QPalette::WindowText, TutorialColors::foreground(theme));
    nextTitleLabel->setPalette(pal);
    update();
}

void LessonFooter::onPixelRatioChanged()
{
    scheduleMetrics();
}

void LessonFooter::changeEvent(QEvent* event)
{
    BaseWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    } else if (event->type() == QEvent::FontChange) {
        scheduleMetrics();
    } else if (event->type() == QEvent::EnabledChange) {
        update();
    }
}

void LessonFooter::paintEvent(QPaintEvent*)
{
    const double pr = PixelRatio();
    const auto& theme = ColorTheme();
    const double side = TutorialMetrics::scaled(40, pr);
    const QRectF square(nextCard->pos(), QSizeF(side, side));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : TutorialColors::kDisabledOpacity);
    painter.setPen(Qt::NoPen);
    painter.setBrush(TutorialColors::accentSoft(theme));
    const double radius = TutorialMetrics::scaled(8, pr);
    painter.drawRoundedRect(square, radius, radius);
    QPainterPath glyph = getVelmoIconFontPath(nextIcon, TutorialMetrics::scaled(22, pr));
    glyph.translate(square.center() - glyph.boundingRect().center());
    painter.fillPath(glyph, TutorialColors::accent(theme));
}

} // namespace JuxTutorial
