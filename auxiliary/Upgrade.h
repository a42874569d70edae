#pragma once

#include <string>

// The "Upgrade" command: applies a ZIP package or runs a setup program while Velmo is held off
// by the upgrade lock, then starts Velmo again.
class Upgrade
{
public:
    static constexpr int kSetupLimitMs = 10 * 60 * 1000;

    static int UpgradeWmain(int count, char** list);
    static bool zipUpgrade(const std::string& root, const std::string& package);
    static bool exeUpgrade(const std::string& root, const std::string& setupProgram, int limitMs = kSetupLimitMs);
    // Removes the plug-in folders of older layouts ("platforms", "imageformats", "styles",
    // "sqldrivers") from the program folder, each that exists; true when none was left behind.
    static bool RemoveLegacyQtPluginDirectories(const std::string& root);
    static bool EndsWith(const std::string& text, const std::string& suffix);
};
