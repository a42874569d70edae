#pragma once

#include "movie/playback/JuxPlaybackTrack.h"
#include "movie/playback/KeyDisplayItems.h"
#include "movie/playback/KeyMetaFile.h"

#include <QColor>
#include <QFont>
#include <QPixmap>

class QPainter;

struct KeyOverlayStyle
{
    QFont font;
    int fontSize = 16;
    QColor textColor = QColor(255, 255, 255, 255);
    QColor bgColor = QColor(0, 0, 0, 180);
    int keepTime = 3;
    int maxHistoryCount = 5;
    int maxContinueChar = 20;
    int displayPos = 1;  // 1 bottom centre, 2 bottom left, 3 bottom right
    int showKeyType = 0; // bit mask over KeyRun kinds
    bool enabled = true;
};

// Shows what was typed during a recording as a stack of rounded boxes near the bottom of the
// recorded area: the newest run at the bottom, older ones above it for a few seconds.
class JUXMOVIE_EXPORT JuxPlaybackKeyboardTrack : public JuxPlaybackTrack
{
    Q_OBJECT
public:
    JuxPlaybackKeyboardTrack(const QString& folder, int frameCount, double pixelRatio);

    void seekToFrame(int frame) override;
    void paint(QPainter* painter) override;
    int nextFrame() override;
    bool isPaintEnabled() const override;

    void resetOverlay();
    void setStyle(const KeyOverlayStyle& style);

    const KeyMetaFile::Header& header() const { return mMeta.header; }
    const QVector<KeyDisplayItem>& items() const { return mItems; }

private:
    void buildItems();
    // Draws one run above offset `o` (logical pixels from the bottom) and returns the new offset.
    int drawRun(QPainter* painter, const KeyRun& run, int o);

    int mFrameCount;
    KeyMetaFile mMeta;
    QVector<KeyDisplayItem> mItems;
    int mCurrentItem = -1;
    int mStackOffset = 0;
    bool mClearedWhileEmpty = false;
    double mPixelRatio;
    QPixmap mBoxPicture;
    KeyOverlayStyle mStyle;
};
