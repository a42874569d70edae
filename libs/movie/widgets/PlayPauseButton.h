#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QPushButton>

// The play/pause toggle: its state is its text, one icon-font glyph (pause while playing, play
// while paused or stopped). A click toggles it and reports the new state.
class JUXMOVIE_EXPORT PlayPauseButton : public QPushButton
{
    Q_OBJECT
public:
    static constexpr ushort kPlayingGlyph = 0xE622;
    static constexpr ushort kPausedGlyph = 0xE624;

    explicit PlayPauseButton(QWidget* parent = nullptr);

    bool isPlay() const;
    // Shows the state without reporting it.
    void setPlay(bool play);

signals:
    void sigPlay(bool play);

private:
    void onClicked();
};
