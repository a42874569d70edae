#include "tutorial/TutorialHost.h"

#include "tutorial/FeatureUsageTracker.h"

namespace JuxTutorial {

namespace {

struct SwitchPair
{
    QueryFunc query;
    ChangeFunc change;
};

// Each slot is made on first use and lives until the process exits.
ShortcutCheckFunc& shortcutCheckSlot()
{
    static ShortcutCheckFunc slot;
    return slot;
}

ShortcutSetFunc& shortcutSetSlot()
{
    static ShortcutSetFunc slot;
    return slot;
}

SwitchPair& floatingBallSlot()
{
    static SwitchPair slot;
    return slot;
}

SwitchPair& startupSlot()
{
    static SwitchPair slot;
    return slot;
}

// Works on copies: a host callable may register new ones while it runs.
bool applyAndConfirm(const SwitchPair& pair, bool value)
{
    const QueryFunc query = pair.query;
    const ChangeFunc change = pair.change;
    if (!query || !change) {
        return false;
    }
    if (!change(value)) {
        return false;
    }
    return query() == value;
}

} // namespace

void registerFeatureMetaType()
{
    static const int id = qRegisterMetaType<Feature>("JuxTutorial::Feature");
    Q_UNUSED(id);
}

void registerShortcutCheckfunc(ShortcutCheckFunc check)
{
    shortcutCheckSlot() = std::move(check);
}

void registerShortcutSetfunc(ShortcutSetFunc set)
{
    shortcutSetSlot() = std::move(set);
}

void registerFloatingBallCallbacks(QueryFunc query, ChangeFunc change)
{
    floatingBallSlot() = SwitchPair{std::move(query), std::move(change)};
}

void registerStartupCallbacks(QueryFunc query, ChangeFunc change)
{
    startupSlot() = SwitchPair{std::move(query), std::move(change)};
}

QKeySequence GetFeatureShortcut(Feature feature)
{
    // A copy: a callable that re-registers itself would otherwise destroy itself mid-call.
    const ShortcutCheckFunc check = shortcutCheckSlot();
    return check ? check(feature) : QKeySequence();
}

bool CanSetFeatureShortcut()
{
    return shortcutCheckSlot() && shortcutSetSlot();
}

bool SetFeatureShortcut(Feature feature, const QKeySequence& sequence)
{
    const ShortcutSetFunc set = shortcutSetSlot();
    if (!shortcutCheckSlot() || !set || sequence.isEmpty()) {
        return false;
    }
    return set(feature, sequence);
}

bool HasFeatureBeenUsed(Feature feature)
{
    return FeatureUsageTracker::instance()->hasBeenUsed(feature);
}

void TrackFeatureUsage(Feature feature)
{
    FeatureUsageTracker::instance()->onFeatureUsed(feature);
}

bool CanSetFloatingBall()
{
    return floatingBallSlot().query && floatingBallSlot().change;
}

bool IsFloatingBallEnabled()
{
    const QueryFunc query = floatingBallSlot().query;
    return query ? query() : true;
}

bool SetFloatingBallEnabled(bool enabled)
{
    return applyAndConfirm(floatingBallSlot(), enabled);
}

bool CanSetStartup()
{
    return startupSlot().query && startupSlot().change;
}

bool SetStartupEnabled(bool enabled)
{
    return applyAndConfirm(startupSlot(), enabled);
}

} // namespace JuxTutorial
