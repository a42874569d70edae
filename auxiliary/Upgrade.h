#pragma once

#include <string>

// The "Upgrade" command: applies a ZIP package or runs a setup program while Velmo is held off
// by the upgrade lock, then starts Velmo again. A package it refuses leaves the program folder as
// it was, and the program there is started again: the start that handed the package over goes on.
class Upgrade
{
public:
    static constexpr int kSetupLimitMs = 10 * 60 * 1000;
    // How long a refusal waits for the Velmo that handed the package over to end by itself.
    static constexpr int kHandOverEndMs = 15000;

    enum class Outcome
    {
        Applied,
        Refused, // nothing of the program folder changed
        Broken,  // the folder may be neither the old program nor the new
    };

    static int UpgradeWmain(int count, char** list);
    static Outcome zipUpgrade(const std::string& root, const std::string& package);
    static Outcome exeUpgrade(const std::string& root, const std::string& setupProgram,
                              int limitMs = kSetupLimitMs);
    // After a refusal: starts the program that is there once no copy of it runs (waiting up to
    // waitMs for the one that handed over to end, ending none). False when one still runs or it
    // could not be started.
    static bool StartInstalledAgain(const std::string& exePath, const std::string& root, int waitMs);
    // Removes the plug-in folders of older layouts ("platforms", "imageformats", "styles",
    // "sqldrivers") from the program folder, each that exists; true when none was left behind.
    static bool RemoveLegacyQtPluginDirectories(const std::string& root);
    static bool EndsWith(const std::string& text, const std::string& suffix);
};
