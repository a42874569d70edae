#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QPushButton>

// The start/stop button of the recording tool bar: shows the start glyph while idle and the stop
// glyph while recording, and reports each click with the state it switched to.
class JUXMOVIE_EXPORT JuxRecordButton : public QPushButton
{
    Q_OBJECT
public:
    explicit JuxRecordButton(QWidget* parent = nullptr);

    bool isRecording() const;
    // Shows the glyph of `recording`; emits nothing.
    void setRecording(bool recording);

signals:
    void sigRecordStateChanged(bool isRecording);

private:
    void onClicked();
};
