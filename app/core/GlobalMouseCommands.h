#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QVector>

#include <functional>

class JuxGloabalMouse;

// The "Global Mouse" settings: one mouse-action code per screenshot gesture, in the order they
// are handed to the gesture object, and the gesture options.
struct GlobalMouseSettings
{
    int shotAndPin = 0;
    int shotAndCopy = 0;
    int shotAndCopyOcr = 0;
    int shotAndEdit = 0;
    int shotAndSave = 0;
    int shotAndQuickSave = 0;
    int shotAndTranslate = 0;
    int shotAndLongShot = 0;
    int shotAndGifShot = 0;
    bool displayMaskOnShot = false;
    QString ignoreProcessList;

    // The values of the "Global Mouse" settings now.
    static GlobalMouseSettings current();
};

// Turns global mouse gestures into screenshots: a configured modifier-plus-drag opens the
// overlay with the matching finish action and replays the drag into it.
class GlobalMouseCommands : public QObject
{
    Q_OBJECT
public:
    // Asks whether to open the settings after a failed gesture: 1 for "Open Settings".
    using FailurePrompt = std::function<int(const QString& title, const QString& message)>;
    static void setFailurePrompt(FailurePrompt prompt);

    explicit GlobalMouseCommands(QObject* parent = nullptr);
    ~GlobalMouseCommands() override;
    // The newest living instance; null when there is none.
    static GlobalMouseCommands* current();

    void applyGlobalMouseConf();
    void resetGlobalMouseState();
    static bool canGloablMouseUse();

    // The codes handed to the gesture object: the valid ones, none while hotkeys are off.
    static QVector<int> gestureCodes(const GlobalMouseSettings& settings, bool hotkeysEnabled);
    // The ShotAction of a gesture code and whether the mask shows; false for an unknown code.
    static bool actionForCode(const GlobalMouseSettings& settings, int code, int* action, bool* showMask);

    JuxGloabalMouse* gestureObject() const { return mMouse; }

signals:
    void sigFeatureUsed(int feature);

public slots:
    void onGlobalMouseDragStart(int mouseAction, QPoint pressPos);
    void onGlobalMouseDragMove(int mouseAction, QPoint movePos);
    void onGlobalMouseDragRelease(int mouseAction, QPoint releasePos);
    void onGlobalMouseActionFailed(QString reason);

private:
    JuxGloabalMouse* mMouse;
};
