#pragma once

#include "base/seams/SeamSlot.h"

#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

class QMimeData;

// What a finished screenshot hands to other subsystems: pins, the save dialog, printing,
// translation, table and formula recognition, animated screenshots, the shutter sound and usage
// statistics.
class ShotHandoffSeam
{
public:
    virtual ~ShotHandoffSeam() = default;
    static ShotHandoffSeam& current() { return SeamSlot<ShotHandoffSeam>::get(); }
    static void install(ShotHandoffSeam* impl) { SeamSlot<ShotHandoffSeam>::install(impl); }

    // A pin from the image and "VelmoData" of the mime data; false when none was made and no open
    // pin holds the image already (that pin answers by the repeat policy: the shot is done).
    virtual bool pinFromMimeData(const QMimeData* mime);
    // A live pin of a screen rectangle; `picked` is where the window the user picked shows.
    virtual bool pinWindowRegion(QRect screenRect, std::optional<QPoint> picked = std::nullopt);
    // The saved path, or empty when cancelled or unavailable.
    virtual QString saveWithDialog(const QPixmap& image);
    virtual bool printImage(const QPixmap& image);
    // Mode 1 ("Image to Text") opens the translation window on the image; mode 2 goes to the
    // image pin that translates itself.
    virtual bool translateImage(const QPixmap& image, int mode);
    // False when the image is too large (the user was told); the table window opens next turn.
    virtual bool recognizeTable(const QPixmap& image);
    // The formula window opens once the overlay has gone.
    virtual bool recognizeFormula(const QPixmap& image);
    // The text of the topmost (then leftmost) QR code; empty when none or unavailable.
    virtual QString decodeQRCode(const QPixmap& image, bool* available);
    // Opens the recording window on the area (or moves the open one there).
    virtual bool gifScreenShot(QRect screenRect, const QMap<QString, QString>& vars);
    // Moment bits: 1 start, 2 pin, 4 saved, 8 quick save, 16 copy. Plays the shutter sound;
    // tests replace it to record the moments.
    virtual void playShutterSound(int moment);
    virtual void trackShotAction(const QString& action, const QString& runFrom, bool useShortcut);
    virtual void trackShotFailure(const QString& reason, const QString& action);
};
