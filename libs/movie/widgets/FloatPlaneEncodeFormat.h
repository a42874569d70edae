#pragma once

#include "movie/JuxMovieGlobal.h"
#include "movie/widgets/PlaybackFloatPanel.h"

#include <QPointer>

class EncodeFormatLabel;
class QListWidget;
class QListWidgetItem;

// The export format panel: GIF, WebP and MP4, each with a line on what it is good for.
class JUXMOVIE_EXPORT FloatPlaneEncodeFormat : public PlaybackFloatPanel
{
    Q_OBJECT
public:
    explicit FloatPlaneEncodeFormat(EncodeFormatLabel* label);

    QListWidget* listWidget() const { return mList; }

public slots:
    void updateQSS() override;

private:
    void onItemClicked(QListWidgetItem* item);

    QListWidget* mList = nullptr;
    QPointer<EncodeFormatLabel> mLabel;
};
