#include "movie/widgets/FloatPlaneEncodeFormat.h"

#include "movie/config/JuxMovieConfig.h"
#include "movie/widgets/EncodeFormatLabel.h"
#include "movie/widgets/RecordChoiceList.h"
#include "movie/widgets/RecordSettingWriter.h"

#include <QListWidget>
#include <QVBoxLayout>

FloatPlaneEncodeFormat::FloatPlaneEncodeFormat(EncodeFormatLabel* label)
    : PlaybackFloatPanel(label), mLabel(label)
{
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    const QString separator = QStringLiteral(" - ");
    mList = createRecordChoiceList(
        central, QStringLiteral("EncodeFormatListWidget"),
        {{tr("GIF") + separator + tr("Image, highly compatible, lower quality."), 1},
         {tr("WEBP") + separator + tr("Image, good quality, moderate compatibility."), 3},
         {tr("MP4") + separator + tr("Video, small size, good quality."), 0}},
        gJuxMovieConfig.playback.encodeFormat);
    for (int row = 0; row < mList->count(); ++row) {
        mList->item(row)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // At the top: while a shrinking panel settles, its central widget may still be taller.
    layout->addWidget(mList, 0, Qt::AlignTop);
    connect(mList, &QListWidget::itemClicked, this, &FloatPlaneEncodeFormat::onItemClicked);
    updateQSS();
}

void FloatPlaneEncodeFormat::onItemClicked(QListWidgetItem* item)
{
    writeRecordSetting(QStringLiteral("JuxMovie.playback.encodeFormat"),
                       gJuxMovieConfig.playback.encodeFormat, item->data(Qt::UserRole).toInt());
    if (mLabel) {
        mLabel->updateFormatIcon();
    }
    hideManual();
}

void FloatPlaneEncodeFormat::updateQSS()
{
    PlaybackFloatPanel::updateQSS();
    if (mList) {
        // Rows are measured in the font the sheets give them.
        mList->ensurePolished();
        fitRecordChoiceList(mList, qssPixelRatio > 0 ? qssPixelRatio : 1.0);
    }
}
