#pragma once

// The auxiliary program holds the lock "VelmoUpdater" in the user's runtime folder while it
// applies an upgrade, and listens on "VelmoUpgradeDialog" for the request to show its window.
namespace UpgradeHandoff {

bool isUpgradeRunning();
// Asks the upgrade window to show itself; false (with a warning) when it cannot be reached.
bool NotifyUpgradeProcessToShowDialog();

} // namespace UpgradeHandoff
