#include "movie/widgets/JuxPlayCtrlWidget.h"

#include "movie/widgets/PlayClockText.h"
#include "movie/widgets/PlayCtrlStyleSheet.h"
#include "movie/widgets/PlayPauseButton.h"
#include "movie/widgets/PlayProgressBar.h"
#include "style/PixelRatio.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

struct JuxPlayCtrlWidget::Private
{
    QVBoxLayout* layout = nullptr;
    QHBoxLayout* row = nullptr;
    PlayProgressBar* progressBar = nullptr;
    QLabel* playTimeLabel = nullptr;
    int durationMs = 0;
    int playTimeMs = 0;
    PlayPauseButton* button = nullptr;
};

JuxPlayCtrlWidget::JuxPlayCtrlWidget(QWidget* parent) : QFrame(parent), d(std::make_unique<Private>())
{
    setObjectName(QStringLiteral("JuxPlayCtrlWidget"));
    updateQSS();
    d->layout = new QVBoxLayout(this);
    d->progressBar = new PlayProgressBar(true, this);
    d->layout->addWidget(d->progressBar);
    d->row = new QHBoxLayout;
    d->row->setContentsMargins(0, 0, 0, 0);
    d->button = new PlayPauseButton(this);
    d->row->addWidget(d->button);
    d->playTimeLabel = new QLabel(QStringLiteral("00:00/00:00"), this);
    d->playTimeLabel->setObjectName(QStringLiteral("playTimeLabel"));
    d->row->addWidget(d->playTimeLabel);
    d->row->addStretch();
    d->layout->addLayout(d->row);

    connect(d->button, &PlayPauseButton::sigPlay, this, &JuxPlayCtrlWidget::sigPlayPause);
    connect(d->progressBar, &PlayProgressBar::sigPlayTimeChanged, this,
            &JuxPlayCtrlWidget::sigPlayTimeChanged);
    connect(d->progressBar, &PlayProgressBar::sigPlayRangeChanged, this,
            &JuxPlayCtrlWidget::sigPlayRangeChanged);
}

JuxPlayCtrlWidget::~JuxPlayCtrlWidget() = default;

void JuxPlayCtrlWidget::setDuration(long long ms)
{
    d->durationMs = int(ms);
    d->progressBar->setDuration(d->durationMs);
    updateTimeText();
}

void JuxPlayCtrlWidget::setPlayTime(long long ms)
{
    d->playTimeMs = int(ms);
    d->progressBar->setPlayTime(d->playTimeMs);
    updateTimeText();
}

void JuxPlayCtrlWidget::setPlayButtonState(bool play)
{
    d->button->setPlay(play);
}

PlayProgressBar* JuxPlayCtrlWidget::progressBar() const
{
    return d->progressBar;
}

PlayPauseButton* JuxPlayCtrlWidget::playPauseButton() const
{
    return d->button;
}

QLabel* JuxPlayCtrlWidget::playTimeLabel() const
{
    return d->playTimeLabel;
}

void JuxPlayCtrlWidget::updateTimeText()
{
    // Rounded to whole seconds, unlike JuxPlayTimeLable, which truncates.
    const auto clock = [](int ms) { return playClockText(qRound(ms / 1000.0)); };
    d->playTimeLabel->setText(clock(d->playTimeMs) + QLatin1Char('/') + clock(d->durationMs));
}

void JuxPlayCtrlWidget::updateQSS()
{
    const double ratio = getPixelRatio(QCursor::pos());
    if (ratio == mPixelRatio) {
        return;
    }
    mPixelRatio = ratio;
    PlayCtrlStyleSheet::applyTo(this, ratio);
}
