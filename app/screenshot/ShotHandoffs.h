#pragma once

#include <QMap>
#include <QRect>
#include <QString>

class ScreenShotView;

// The finish actions that hand the chosen area or its image to another window: the long
// screenshot, the GIF recorder, text recognition and the image edit window. Each ends the shot
// once the other side took it; a refused one leaves the area for another try.
class ShotHandoffs
{
public:
    explicit ShotHandoffs(ScreenShotView* view) : mView(view) {}

    void longShot();
    void gifShot();
    void copyOcrText();
    void imageEdit();

private:
    using AreaSignal = void (ScreenShotView::*)(QRect, QMap<QString, QString>);
    using AreaTaker = bool (*)(const QRect&, const QMap<QString, QString>&);
    // Announces the area with its window's title and process, then offers it to `take`; once
    // taken it joins the area history and the shot ends.
    void handOffArea(const char* op, AreaSignal announce, AreaTaker take);

    ScreenShotView* mView;
};
