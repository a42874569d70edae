#pragma once

#include "movie/JuxMovieGlobal.h"
#include "widget/LabelWidthFloatPanel.h"

#include <QPointer>

class FloatPlaneCursorCtrl;

// The playback tool bar's cursor control: cursor shown, its size, which clicks and the wheel are
// shown, and how fast their effects run.
class JUXMOVIE_EXPORT CursorCtrlWidget : public LabelWidthFloatPanel
{
    Q_OBJECT
public:
    // The click and wheel boxes appear only when both flags are true.
    CursorCtrlWidget(bool showClickOptions, bool hasMouseTrack, QWidget* parent = nullptr);
    ~CursorCtrlWidget() override;

    FloatPlaneCursorCtrl* cursorPanel() const;

signals:
    void sigConfigUpdated();

private:
    QPointer<FloatPlaneCursorCtrl> mPanel;
};
