#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QFrame>

#include <memory>

class PlayPauseButton;
class PlayProgressBar;
class QLabel;

// A ready-made playback bar: the progress bar with range anchors above a row with the
// play/pause button and "played/duration" (seconds rounded). Styled by the playback controls'
// sheet for the ratio of the screen under the pointer when it is made.
class JUXMOVIE_EXPORT JuxPlayCtrlWidget : public QFrame
{
    Q_OBJECT
public:
    explicit JuxPlayCtrlWidget(QWidget* parent = nullptr);
    ~JuxPlayCtrlWidget() override;

    void setDuration(long long ms);
    void setPlayTime(long long ms);
    void setPlayButtonState(bool play);

    PlayProgressBar* progressBar() const;
    PlayPauseButton* playPauseButton() const;
    QLabel* playTimeLabel() const;
    // The ratio the sheet was last applied for; 0 before it ever was.
    double styledPixelRatio() const { return mPixelRatio; }

signals:
    void sigPlayPause(bool isPlaying);
    // The position in milliseconds.
    void sigPlayTimeChanged(int playTimeSecond);
    void sigPlayRangeChanged(int start, int end, int type);

private:
    struct Private;
    void updateQSS();
    void updateTimeText();

    std::unique_ptr<Private> d;
    // 0 at first, so that the first call always styles the widget, at ratio 1 too.
    double mPixelRatio = 0;
};
