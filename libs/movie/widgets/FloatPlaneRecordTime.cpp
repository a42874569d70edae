#include "movie/widgets/FloatPlaneRecordTime.h"

#include "movie/widgets/JuxRecordTimeLable.h"
#include "movie/widgets/RecordChoiceList.h"
#include "movie/widgets/RecordSettingWriter.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

FloatPlaneRecordTime::FloatPlaneRecordTime(JuxRecordTimeLable* label) : FloatPanel(label), mLabel(label)
{
    auto* central = new QWidget(this);
    setCentralWidget(central);
    mLayout = new QVBoxLayout(central);
    mLayout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(tr("Record delay"), central);
    title->setObjectName(QStringLiteral("DescLabel"));
    mLayout->addWidget(title);
    QList<QPair<QString, int>> choices{{tr("No delay"), 0}};
    for (int seconds : {1, 2, 3, 5, 10}) {
        choices.append({tr("-%1s").arg(seconds), seconds});
    }
    mList = createRecordChoiceList(central, QStringLiteral("RecordDelayListWidget"), choices,
                                   gJuxMovieConfig.record.delay);
    mLayout->addWidget(mList);
    connect(mList, &QListWidget::itemClicked, this, &FloatPlaneRecordTime::onItemClicked);
    updateQSS();
}

void FloatPlaneRecordTime::onItemClicked(QListWidgetItem* item)
{
    writeRecordSetting(QStringLiteral("JuxMovie.record.delay"), gJuxMovieConfig.record.delay,
                       item->data(Qt::UserRole).toInt());
    mLabel->updateText();
    hideManual();
}

void FloatPlaneRecordTime::updateQSS()
{
    FloatPanel::updateQSS();
    if (mList) {
        fitRecordChoiceList(mList, qssPixelRatio);
    }
}
