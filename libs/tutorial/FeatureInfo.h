#pragma once

#include "tutorial/TutorialFeature.h"
#include "tutorial/VelmoTutorialGlobal.h"

#include <QChar>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>

class AnimationWidget;

namespace JuxTutorial {

// Where a feature's shortcut is pressed; selects the prompt above its key caps.
enum ShortcutType : int
{
    NoPrompt = 0,
    Anywhere = 1,
    OnScreenshotOrImagePin = 2,
    OnScreenshot = 3,
    DuringLongScreenshot = 4,
    OnRecording = 5,
    OnPinnedItem = 6,
    OnImagePin = 7,
    OnTextPin = 8,
    OnColorPin = 9,
    OnWindowPin = 10,
    OnDynamicPin = 11
};

// One catalogue record: a feature's lesson texts, icon glyph, demonstration and shortcuts.
struct VELMOTUTORIAL_EXPORT FeatureInfo
{
    Feature feature = NoFeature;
    QString title;
    QString subtitle;
    QString description;
    QString task;
    // A new demonstration owned by the caller; empty for a feature without one, so test it first.
    std::function<AnimationWidget*()> createAnimation;
    QChar icon;
    ShortcutType shortcutType = NoPrompt;
    QList<QKeySequence> shortcuts;
};

// Every feature's record in the catalogue's order, translated now and with the host's shortcuts
// of this moment. Nothing is cached.
VELMOTUTORIAL_EXPORT QList<FeatureInfo> GetAllFeatureInfo();
// The translated prompt; empty for NoPrompt and unknown values.
VELMOTUTORIAL_EXPORT QString GetFeatureShortcutPrompt(ShortcutType type);
// The host's shortcut as a list: empty, or that one sequence.
VELMOTUTORIAL_EXPORT QList<QKeySequence> GetFeatureShortcuts(Feature feature);

} // namespace JuxTutorial
