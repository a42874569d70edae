#include "tutorial/ClosingPage.h"

#include "tutorial/TutorialMetrics.h"
#include "tutorial/pieces/ThankYouArtwork.h"
#include "tutorial/pieces/TutorialColors.h"
#include "widget2/PushButton.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace JuxTutorial {

ClosingPage::ClosingPage(QWidget* parent)
    : BaseWidget(parent), card(new JuxWidget2::BaseWidget(this)), header(new JuxWidget2::BaseWidget(card)),
      artwork(new ThankYouArtwork(header)), titleLabel(new QLabel(header)),
      descriptionLabel(new QLabel(header)), welcomeLabel(new QLabel(card)),
      startButton(new JuxWidget2::PushButton(card)), learnMoreButton(new JuxWidget2::PushButton(card)),
      pageLayout(new QVBoxLayout(this)), cardLayout(new QVBoxLayout(card)),
      headerLayout(new QHBoxLayout(header)), textLayout(new QVBoxLayout),
      opacityEffect(new QGraphicsOpacityEffect(card)),
      revealAnimation(new QPropertyAnimation(opacityEffect, "opacity", this))
{
    setObjectName(QStringLiteral("closingPage"));
    setAutoFillBackground(true);
    titleLabel->setObjectName(QStringLiteral("closingTitle"));
    descriptionLabel->setObjectName(QStringLiteral("closingDescription"));
    welcomeLabel->setObjectName(QStringLiteral("closingWelcome"));
    startButton->setObjectName(QStringLiteral("closingStart"));
    learnMoreButton->setObjectName(QStringLiteral("closingLearnMore"));
    for (QLabel* label : {titleLabel, descriptionLabel, welcomeLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    }
    welcomeLabel->setAlignment(Qt::AlignCenter);
    startButton->setAppearance(JuxWidget2::PushButton::Appearance::Filled);
    startButton->setStatus(JuxWidget2::PushButton::Status::Recommended);
    learnMoreButton->setAppearance(JuxWidget2::PushButton::Appearance::Link);
    learnMoreButton->setStatus(JuxWidget2::PushButton::Status::Normal);

    pageLayout->addStretch(1);
    pageLayout->addWidget(card);
    pageLayout->addStretch(1);
    cardLayout->addWidget(header, 0, Qt::AlignHCenter);
    cardLayout->addSpacerItem(new QSpacerItem(0, 0));
    cardLayout->addWidget(welcomeLabel);
    cardLayout->addSpacerItem(new QSpacerItem(0, 0));
    cardLayout->addWidget(startButton, 0, Qt::AlignHCenter);
    cardLayout->addSpacerItem(new QSpacerItem(0, 0));
    cardLayout->addWidget(learnMoreButton, 0, Qt::AlignHCenter);
    headerLayout->addWidget(artwork, 0, Qt::AlignVCenter);
    headerLayout->addLayout(textLayout, 1);
    headerLayout->setAlignment(textLayout, Qt::AlignVCenter);
    textLayout->addWidget(titleLabel);
    textLayout->addWidget(descriptionLabel);

    opacityEffect->setOpacity(1.0);
    opacityEffect->setEnabled(false);
    card->setGraphicsEffect(opacityEffect);
    revealAnimation->setDuration(180);
    revealAnimation->setStartValue(0.65);
    revealAnimation->setEndValue(1.0);
    revealAnimation->setEasingCurve(QEasingCurve::OutCubic);

    connect(startButton, &JuxWidget2::PushButton::sigClicked, this, &ClosingPage::sigStartRequested);
    connect(learnMoreButton, &JuxWidget2::PushButton::sigClicked, this, &ClosingPage::sigLearnMoreRequested);
    connect(revealAnimation, &QPropertyAnimation::finished, this,
            [this]() { opacityEffect->setEnabled(false); });

    onThemeChanged();
    retranslate();
    updateMetrics();
}

void ClosingPage::retranslate()
{
    titleLabel->setText(tr("Thank you for getting to know Velmo."));
    descriptionLabel->setText(tr("We hope Velmo helps you capture information and keep what matters."));
    welcomeLabel->setText(tr("Welcome to Velmo."));
    startButton->setText(tr("Start using Velmo"));
    learnMoreButton->setText(tr("Learn more Velmo tips"));
    for (JuxWidget2::PushButton* button : {startButton, learnMoreButton}) {
        button->setFixedHeight(button->sizeHint().height());
    }
    artwork->updateGeometry();
    artwork->update();
    updateContentSize();
}

void ClosingPage::updateMetrics()
{
    const double pr = PixelRatio();
    auto px = [pr](double v) { return TutorialMetrics::scaled(v, pr); };
    pageLayout->setContentsMargins(px(80), px(163), px(80), px(121));
    pageLayout->setSpacing(0);
    cardLayout->setContentsMargins(0, 0, 0, 0);
    cardLayout->setSpacing(0);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(px(33));
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->setSpacing(px(14));
    const int gaps[] = {px(41), px(19), px(12)};
    for (int i = 0; i < 3; ++i) {
        cardLayout->itemAt(1 + 2 * i)->spacerItem()->changeSize(0, gaps[i], QSizePolicy::Minimum,
                                                                QSizePolicy::Fixed);
    }
    titleLabel->setFont(TutorialMetrics::pixelFont(font(), 30, 75, pr));
    titleLabel->setMinimumHeight(px(42));
    descriptionLabel->setFont(TutorialMetrics::pixelFont(font(), 16, 50, pr));
    descriptionLabel->setMinimumHeight(px(52));
    welcomeLabel->setFont(TutorialMetrics::pixelFont(font(), 17, 57, pr));
    welcomeLabel->setMinimumHeight(px(24));
    for (JuxWidget2::PushButton* button : {startButton, learnMoreButton}) {
        button->setFixedHeight(button->sizeHint().height());
    }
    updateContentSize();
}

void ClosingPage::updateContentSize()
{
    const double pr = PixelRatio();
    header->setMinimumWidth(0);
    header->setMaximumWidth(QWIDGETSIZE_MAX);
    for (QLayout* layout : {static_cast<QLayout*>(pageLayout), static_cast<QLayout*>(cardLayout),
                            static_cast<QLayout*>(headerLayout), static_cast<QLayout*>(textLayout)}) {
        layout->invalidate();
    }
    // The design's width: a longer title wraps within it rather than widen the page past its
    // window (German); the header below is never wider than it leaves.
    const int width = TutorialMetrics::scaled(864, pr);
    auto lineWidth = [](QLabel* label) {
        return QFontMetricsF(label->font()).size(Qt::TextExpandTabs, label->text()).width();
    };
    const QMargins margins = pageLayout->contentsMargins();
    const int artworkWidth = artwork->sizeHint().width();
    const int spacing = headerLayout->spacing();
    const int textWidth =
        int(std::ceil(qMin(qMax(lineWidth(titleLabel), lineWidth(descriptionLabel)),
                           double(width - margins.left() - margins.right() - artworkWidth - spacing))));
    header->setFixedWidth(artworkWidth + textWidth + spacing);
    // A label's height for a width includes its own minimum: clear it first, or a shorter text
    // would keep the old height.
    titleLabel->setMinimumHeight(0);
    descriptionLabel->setMinimumHeight(0);
    titleLabel->setMinimumHeight(
        qMax(titleLabel->heightForWidth(textWidth), TutorialMetrics::scaled(42, pr)));
    descriptionLabel->setMinimumHeight(
        qMax(descriptionLabel->heightForWidth(textWidth), TutorialMetrics::scaled(52, pr)));
    // The parents' cached hints would otherwise keep the old text height until the next event loop.
    header->updateGeometry();
    card->updateGeometry();
    for (QLayout* layout : {static_cast<QLayout*>(pageLayout), static_cast<QLayout*>(cardLayout),
                            static_cast<QLayout*>(headerLayout), static_cast<QLayout*>(textLayout)}) {
        layout->invalidate();
    }
    const int height = qMax(pageLayout->totalHeightForWidth(width), pageLayout->sizeHint().height());
    setMinimumSize(width, qMax(TutorialMetrics::scaled(614, pr), height));
    updateGeometry();
    emit sigSizeHintChanged();
}

void ClosingPage::showEvent(QShowEvent* event)
{
    BaseWidget::showEvent(event);
    if (AnimationEnable()) {
        opacityEffect->setEnabled(true);
        revealAnimation->stop();
        revealAnimation->start();
    }
}

void ClosingPage::hideEvent(QHideEvent* event)
{
    BaseWidget::hideEvent(event);
    revealAnimation->stop();
    opacityEffect->setOpacity(1.0);
    opacityEffect->setEnabled(false);
}

void ClosingPage::changeEvent(QEvent* event)
{
    BaseWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    } else if (event->type() == QEvent::FontChange) {
        QMetaObject::invokeMethod(
            this, [this]() { updateMetrics(); }, Qt::QueuedConnection);
    }
}

void ClosingPage::onPixelRatioChanged()
{
    updateMetrics();
}

void ClosingPage::onThemeChanged()
{
    const auto& theme = ColorTheme();
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, TutorialColors::surface(theme));
    pal.setColor(QPalette::All, QPalette::WindowText, TutorialColors::foreground(theme));
    pal.setColor(QPalette::Disabled, QPalette::WindowText, TutorialColors::mutedForeground(theme));
    setPalette(pal);
    titleLabel->setPalette(pal);
    welcomeLabel->setPalette(pal);
    pal.setColor(QPalette::All, QPalette::WindowText, TutorialColors::mutedForeground(theme));
    descriptionLabel->setPalette(pal);
}

} // namespace JuxTutorial
