#include "movie/widgets/FloatPlaneFps.h"

#include "movie/widgets/JuxRecordFpsLabel.h"
#include "movie/widgets/RecordChoiceList.h"
#include "movie/widgets/RecordSettingWriter.h"

#include <QListWidget>
#include <QVBoxLayout>

FloatPlaneFps::FloatPlaneFps(JuxRecordFpsLabel* label) : FloatPanel(label), mLabel(label)
{
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    QList<QPair<QString, int>> choices;
    for (int fps : {5, 16, 24, 30, 60}) {
        choices.append({QStringLiteral("%1FPS").arg(fps), fps});
    }
    mList = createRecordChoiceList(central, QStringLiteral("RecordFpsListWidget"), choices,
                                   gJuxMovieConfig.record.fps);
    layout->addWidget(mList);
    connect(mList, &QListWidget::itemClicked, this, &FloatPlaneFps::onItemClicked);
    updateQSS();
}

void FloatPlaneFps::onItemClicked(QListWidgetItem* item)
{
    writeRecordSetting(QStringLiteral("JuxMovie.record.fps"), gJuxMovieConfig.record.fps,
                       item->data(Qt::UserRole).toInt());
    mLabel->updateText();
    hideManual();
}

void FloatPlaneFps::updateQSS()
{
    FloatPanel::updateQSS();
    if (mList) {
        fitRecordChoiceList(mList, qssPixelRatio);
    }
}
