#pragma once

#include "movie/JuxMovieGlobal.h"
#include "widget/LabelWidthFloatPanel.h"

#include <QPointer>

class FloatPlaneProgressCtrl;

// The playback tool bar's progress overlay control: on or off, text or bar, size and colours.
class JUXMOVIE_EXPORT ProgressCtrlWidget : public LabelWidthFloatPanel
{
    Q_OBJECT
public:
    explicit ProgressCtrlWidget(QWidget* parent = nullptr);
    ~ProgressCtrlWidget() override;

    FloatPlaneProgressCtrl* progressPanel() const;

signals:
    void sigConfigUpdated();

private:
    QPointer<FloatPlaneProgressCtrl> mPanel;
};
