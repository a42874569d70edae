#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

class ScreenShotView;

// The overlay's way back through earlier shots and earlier areas: which entry is on show, the
// live screens kept aside while an old shot is shown, and the entry this shot adds once its
// image is taken.
class ShotHistoryBrowser
{
public:
    explicit ShotHistoryBrowser(ScreenShotView* view) : mView(view) {}

    // -1 the newest entry, 0 the live shot.
    int shotIndex() const { return mShotIndex; }
    int areaIndex() const { return mAreaIndex; }
    // The annotations of the entry on show (empty on the live shot).
    QByteArray shownMark() const { return mMark; }

    void stepShot(int step);
    void stepArea(int step);
    // Shows the shot entry at shotIndex(): its screens, its area and its annotations.
    bool loadShot();
    // Adds this shot (screens, annotations, area) to the history once, and brings that entry up
    // to date when it is recorded again after a change; an entry shown from the history is added
    // again only when its area or annotations changed. True when a new entry was added.
    bool recordShot();
    // The screens were taken again under the marks: what shows is a new live shot, whose entry is
    // still to be written (the one written before keeps the old screens).
    void screensRetaken();
    // Adds the current area to the area history and returns its bytes.
    QByteArray recordArea();

    // Puts the live screens back after an old shot was shown.
    void restoreLiveScreens();
    // Forgets the live screens kept aside; `release` also gives their memory back.
    void dropLiveScreens(bool release);
    // The selection as the history stores it.
    QByteArray selectionBytes() const;

private:
    enum class Step
    {
        Stay,
        Live,
        Load
    };
    // Steps an index into a history of `count` entries (-1 the newest, 0 the live shot); beyond
    // the oldest the oldest stays.
    static Step stepIndex(int& index, int step, int count);

    ScreenShotView* mView;
    int mShotIndex = 0;
    int mAreaIndex = 0;
    // The entry this shot wrote, and what it held.
    bool mRecorded = false;
    QString mRecordedName;
    QByteArray mRecordedMark;
    QByteArray mRecordedArea;
    QByteArray mMark;
    QByteArray mArea;
    QByteArray mLiveScreens;
    // The area drawn on, kept while earlier areas are shown.
    QByteArray mLiveArea;
};

// A previous screenshot area in global coordinates (-1 the newest); null when there is none.
QRect GetHistoryShotRect(int step);
