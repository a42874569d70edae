#pragma once

#include "movie/JuxMovieGlobal.h"
#include "movie/widgets/PlaybackFloatPanel.h"

class QAbstractButton;
class QButtonGroup;
class QGridLayout;

// The export quality panel of a button of the playback window: economy (0), standard (1) or
// original (2) quality.
class JUXMOVIE_EXPORT SaveQualityPanel : public PlaybackFloatPanel
{
    Q_OBJECT
public:
    // The panel is the button's child and shows while the pointer rests on it.
    explicit SaveQualityPanel(QAbstractButton* button);

    QButtonGroup* buttonGroup() const { return mGroup; }

signals:
    void qualitySelected(int quality);

public slots:
    void updateQSS() override;

private:
    void initQualityWidget();
    void onQualityChosen(int quality);

    QGridLayout* mLayout = nullptr;
    QButtonGroup* mGroup = nullptr;
};
