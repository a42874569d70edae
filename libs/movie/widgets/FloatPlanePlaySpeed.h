#pragma once

#include "movie/JuxMovieGlobal.h"
#include "widget/FloatPanel.h"

class PlaySpeedLabel;
class QListWidget;
class QListWidgetItem;

// The speed label's panel: a list of the speeds 0.2X to 2.0X; a click sets the label's speed,
// reports it through the label and closes the panel.
class JUXMOVIE_EXPORT FloatPlanePlaySpeed : public FloatPanel
{
    Q_OBJECT
public:
    explicit FloatPlanePlaySpeed(PlaySpeedLabel* label);

    QListWidget* listWidget() const { return mList; }

public slots:
    void updateQSS() override;
    void beforeVisible(bool visible) override;

private:
    void onItemClicked(QListWidgetItem* item);
    void selectLabelSpeed();
    void fitListToItems();

    PlaySpeedLabel* mLabel = nullptr;
    QListWidget* mList = nullptr;
};
