#pragma once

#include "movie/JuxMovieGlobal.h"
#include "widget/LabelWidthFloatPanel.h"

#include <QPointer>

class FloatPlaneKeyboardCtrl;

// The playback tool bar's key overlay control: which kinds of keys are shown, the font size and
// the colours.
class JUXMOVIE_EXPORT KeyboardCtrlWidget : public LabelWidthFloatPanel
{
    Q_OBJECT
public:
    explicit KeyboardCtrlWidget(QWidget* parent = nullptr);
    ~KeyboardCtrlWidget() override;

    FloatPlaneKeyboardCtrl* keyboardPanel() const;

signals:
    void sigConfigUpdated();

private:
    QPointer<FloatPlaneKeyboardCtrl> mPanel;
};
