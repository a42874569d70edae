#pragma once

#include "tutorial/TutorialFeature.h"
#include "tutorial/VelmoTutorialGlobal.h"

#include <QKeySequence>

#include <functional>

// What the tutorial asks of its host program: the callables the host registers, and the
// functions through which the library reaches them. A missing callable is no error: each
// function falls back to its default. GUI thread only.
namespace JuxTutorial {

using ShortcutCheckFunc = std::function<QKeySequence(Feature)>;
using ShortcutSetFunc = std::function<bool(Feature, const QKeySequence&)>;
using QueryFunc = std::function<bool()>;
using ChangeFunc = std::function<bool(bool)>;

// Each replaces what was stored; an empty callable empties the slot.
VELMOTUTORIAL_EXPORT void registerShortcutCheckfunc(ShortcutCheckFunc check);
VELMOTUTORIAL_EXPORT void registerShortcutSetfunc(ShortcutSetFunc set);
VELMOTUTORIAL_EXPORT void registerFloatingBallCallbacks(QueryFunc query, ChangeFunc change);
VELMOTUTORIAL_EXPORT void registerStartupCallbacks(QueryFunc query, ChangeFunc change);

// The host's current shortcut of the feature; empty when none is registered.
VELMOTUTORIAL_EXPORT QKeySequence GetFeatureShortcut(Feature feature);
VELMOTUTORIAL_EXPORT bool CanSetFeatureShortcut();
// False without both shortcut callables or for an empty sequence (the host is not asked).
VELMOTUTORIAL_EXPORT bool SetFeatureShortcut(Feature feature, const QKeySequence& sequence);

VELMOTUTORIAL_EXPORT bool HasFeatureBeenUsed(Feature feature);
VELMOTUTORIAL_EXPORT void TrackFeatureUsage(Feature feature);

// The two preference switches. Setting one applies it through the host and reads it back: true
// only when the host took the value and then reports it.
VELMOTUTORIAL_EXPORT bool CanSetFloatingBall();
// True when the host registered no query.
VELMOTUTORIAL_EXPORT bool IsFloatingBallEnabled();
VELMOTUTORIAL_EXPORT bool SetFloatingBallEnabled(bool enabled);
VELMOTUTORIAL_EXPORT bool CanSetStartup();
VELMOTUTORIAL_EXPORT bool SetStartupEnabled(bool enabled);

} // namespace JuxTutorial
