#pragma once

#include <string>
#include <vector>

// Moves a checked program tree into the program folder by rename. Every replaced file goes to
// a backup folder and every step is written to a journal first, so a failure, or a run that
// finds the journal of an interrupted one, can put the old files back.
class PackageApply
{
public:
    static bool Apply(const std::string& newRoot, const std::string& root);
    // Rolls back an interrupted run; true when there was none or it was rolled back.
    static bool RollBackInterrupted(const std::string& root);
    static std::string JournalPath(const std::string& root);
    static std::string BackupPath(const std::string& root);
    // Names in the program folder that belong to the upgrade itself.
    static const std::vector<std::string>& ReservedNames();

private:
    static bool rollBack(const std::string& root);
};
