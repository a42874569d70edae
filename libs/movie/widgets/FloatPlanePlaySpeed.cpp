#include "movie/widgets/FloatPlanePlaySpeed.h"

#include "movie/widgets/PlayCtrlStyleSheet.h"
#include "movie/widgets/PlaySpeedLabel.h"
#include "movie/widgets/RecordChoiceList.h"
#include "style/PixelRatio.h"

#include <QCursor>
#include <QListWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr double kSpeeds[] = {0.2, 0.5, 0.8, 1.0, 1.2, 1.5, 1.8, 2.0};

} // namespace

FloatPlanePlaySpeed::FloatPlanePlaySpeed(PlaySpeedLabel* label) : FloatPanel(label), mLabel(label)
{
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    mList = new QListWidget(content);
    mList->setObjectName(QStringLiteral("PlaySpeedListWidget"));
    mList->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const double speed : kSpeeds) {
        auto* item = new QListWidgetItem(PlaySpeedLabel::speedText(speed), mList);
        item->setTextAlignment(Qt::AlignCenter);
        item->setData(Qt::UserRole, speed);
    }
    layout->addWidget(mList);
    setCentralWidget(content);
    connect(mList, &QListWidget::itemClicked, this, &FloatPlanePlaySpeed::onItemClicked);
    selectLabelSpeed();
    // The base applied its own sheet before the list existed.
    updateQSS();
}

void FloatPlanePlaySpeed::updateQSS()
{
    FloatPanel::updateQSS();
    if (mList) {
        PlayCtrlStyleSheet::applyTo(mList, getPixelRatio(QCursor::pos()));
        fitListToItems();
    }
}

void FloatPlanePlaySpeed::beforeVisible(bool visible)
{
    FloatPanel::beforeVisible(visible);
    if (visible) {
        selectLabelSpeed();
        fitListToItems();
    }
}

void FloatPlanePlaySpeed::fitListToItems()
{
    mList->ensurePolished();
    fitRecordChoiceList(mList, qssPixelRatio);
}

void FloatPlanePlaySpeed::selectLabelSpeed()
{
    for (int i = 0; i < mList->count(); ++i) {
        QListWidgetItem* item = mList->item(i);
        if (std::abs(item->data(Qt::UserRole).toDouble() - mLabel->getSpeed()) < 1e-9) {
            mList->setCurrentItem(item);
            return;
        }
    }
}

void FloatPlanePlaySpeed::onItemClicked(QListWidgetItem* item)
{
    const double speed = item->data(Qt::UserRole).toDouble();
    mLabel->setSpeed(speed);
    emit mLabel->sigSpeedChanged(speed);
    hideManual();
}
