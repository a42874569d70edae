#pragma once

#include "movie/JuxMovieGlobal.h"
#include "movie/widgets/PlaybackFloatPanel.h"

#include <QPointer>

class CursorCtrlWidget;
class QCheckBox;
class QGridLayout;

// The cursor panel: "Show cursor", the cursor size (50-200 %), the click and wheel boxes when
// the recording has mouse actions to show, and the animation speed (0.2-1.8).
class JUXMOVIE_EXPORT FloatPlaneCursorCtrl : public PlaybackFloatPanel
{
    Q_OBJECT
public:
    FloatPlaneCursorCtrl(bool showClickOptions, bool hasMouseTrack, CursorCtrlWidget* label);

    QGridLayout* gridLayout() const { return mLayout; }

public slots:
    void updateQSS() override;

private:
    QCheckBox* addClickBox(const QString& text, int bitValue, int row, int column);
    void notifyLabel();

    QGridLayout* mLayout = nullptr;
    QPointer<CursorCtrlWidget> mLabel;
};
