#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QPushButton>

// The pause/continue button of the recording tool bar: the pause glyph while running, the
// continue glyph while paused; each click reports the state it switched to.
class JUXMOVIE_EXPORT JuxRecordPauseButton : public QPushButton
{
    Q_OBJECT
public:
    explicit JuxRecordPauseButton(QWidget* parent = nullptr);

    bool isPause() const;
    // Shows the glyph of `pause`; emits nothing.
    void setPause(bool pause);

signals:
    void sigPauseStateChanged(bool isPause);

private:
    void onClicked();
};
