#include "Upgrade.h"

#include "FileUtils.h"
#include "Logger.h"
#include "PackageApply.h"
#include "PackageSignature.h"
#include "ProcessManage.h"
#include "UpgradeDialog.h"
#include "UpgradeLock.h"
#include "ZipManage.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kUsageUpgrade = "Usage: VelmoAuxiliary Upgrade <TargetRootPath> <UpgradeFilePath> <ExeName>";

struct RequiredFile
{
    const char* name;
    bool executable;
};
// The program starts no first instance without its Qt launcher.
const RequiredFile kRequiredFiles[] = {{"Velmo", true}, {"libVelmoMain.so", false}, {"libVelmoLauncher.so", false}};

bool usableRequiredFile(const std::string& path, bool executable)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) {
        return false;
    }
    return !executable || (st.st_mode & S_IXUSR) != 0;
}

} // namespace

bool Upgrade::EndsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

Upgrade::Outcome Upgrade::zipUpgrade(const std::string& root, const std::string& package)
{
    const std::string scratch = FileUtils::JoinPath(root, "unzip_temp");
    if (FileUtils::Exists(scratch)) {
        Logger::Info("[Upgrade::zipUpgrade] Delete unzip_temp directory: " + scratch);
        if (!FileUtils::RemovePath(scratch)) {
            Logger::Error("[Upgrade::zipUpgrade] Failed to clear unzip_temp directory: " + scratch);
            return Outcome::Refused;
        }
    }
    Logger::Info("[Upgrade::zipUpgrade] Create unzip_temp directory: " + scratch);
    if (!FileUtils::CreateDirectories(scratch)) {
        Logger::Error("[Upgrade::zipUpgrade] Failed to create unzip_temp directory: " + scratch);
        return Outcome::Refused;
    }
    Logger::Info("[Upgrade::zipUpgrade] Unzip upgrade file: " + package);
    if (!ZipManage::Unzip(package, scratch)) {
        Logger::Error("[Upgrade::zipUpgrade] Failed to unzip upgrade file: " + package);
        FileUtils::RemovePath(scratch);
        return Outcome::Refused;
    }
    const std::string newRoot = FileUtils::JoinPath(scratch, "Velmo");
    for (const RequiredFile& required : kRequiredFiles) {
        const std::string path = FileUtils::JoinPath(newRoot, required.name);
        if (!usableRequiredFile(path, required.executable)) {
            Logger::Error("[Upgrade::zipUpgrade] Upgrade package has a missing or empty required file: " + path);
            FileUtils::RemovePath(scratch);
            return Outcome::Refused;
        }
    }
    Logger::Info("[Upgrade::zipUpgrade] Move updated files and folders from unzip_temp to targetRootPath: " + newRoot
                 + " to " + root);
    if (!PackageApply::Apply(newRoot, root)) {
        Logger::Error("[Upgrade::zipUpgrade] Failed to copy updated files to target directory");
        FileUtils::RemovePath(scratch);
        // A failed apply rolls back; only a journal left behind says it could not.
        return FileUtils::Exists(PackageApply::JournalPath(root)) ? Outcome::Broken : Outcome::Refused;
    }
    if (!RemoveLegacyQtPluginDirectories(root)) {
        Logger::Error("[Upgrade::zipUpgrade] Failed to remove one or more legacy Qt plugin directories");
        FileUtils::RemovePath(scratch);
        return Outcome::Broken;
    }
    Logger::Info("[Upgrade::zipUpgrade] Delete unzip_temp directory: " + scratch);
    FileUtils::RemovePath(scratch);
    return Outcome::Applied;
}

bool Upgrade::RemoveLegacyQtPluginDirectories(const std::string& root)
{
    bool removed = true;
    for (const char* name : {"platforms", "imageformats", "styles", "sqldrivers"}) {
        // Only the folder of that name inside the program folder: a link there is removed as a
        // link, never followed.
        const std::string dir = FileUtils::JoinPath(root, name);
        if (!FileUtils::Exists(dir)) {
            continue;
        }
        Logger::Info("[Upgrade::RemoveLegacyQtPluginDirectories] Remove legacy Qt plugin directory: " + dir);
        if (!FileUtils::RemovePath(dir)) {
            Logger::Error("[Upgrade::RemoveLegacyQtPluginDirectories] Failed to remove legacy Qt plugin directory: " + dir);
            removed = false;
        }
    }
    return removed;
}

Upgrade::Outcome Upgrade::exeUpgrade(const std::string& root, const std::string& setupProgram, int limitMs)
{
    Logger::Info("[Upgrade::exeUpgrade] Run upgrade program: " + setupProgram);
    if (EndsWith(setupProgram, ".tar.gz")) {
        Logger::Error("[Upgrade::exeUpgrade] Upgrading an installed copy is not available: " + setupProgram);
        return Outcome::Refused;
    }
    struct stat st {};
    if (::stat(setupProgram.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || ::access(setupProgram.c_str(), X_OK) != 0) {
        Logger::Error("[Upgrade::exeUpgrade] Upgrade file is not an executable program: " + setupProgram);
        return Outcome::Refused;
    }
    // A setup program that ran and failed may have changed the folder.
    return ProcessManage::RunProcessDetached(setupProgram, {"/DIR=" + root, "/FORCECLOSEAPPLICATIONS", "/VERYSILENT"},
                                             root, true, limitMs)
               ? Outcome::Applied
               : Outcome::Broken;
}

bool Upgrade::StartInstalledAgain(const std::string& exePath, const std::string& root, int waitMs)
{
    if (!ProcessManage::WaitProcessesEnded(exePath, waitMs)) {
        Logger::Info("[Upgrade::StartInstalledAgain] The installed Velmo still runs and goes on");
        return false;
    }
    if (!usableRequiredFile(exePath, true)) {
        Logger::Error("[Upgrade::StartInstalledAgain] No installed Velmo to start: " + exePath);
        return false;
    }
    Logger::Info("[Upgrade::StartInstalledAgain] The program folder is as it was; starting the installed Velmo");
    return ProcessManage::RunProcessDetached(exePath, {}, root, false);
}

int Upgrade::UpgradeWmain(int count, char** list)
{
    Logger::Info("[Upgrade::UpgradeWmain] Starting upgrade process");
    if (count < 4) {
        Logger::Error("[Upgrade::UpgradeWmain] Invalid arguments");
        Logger::Error(kUsageUpgrade);
        return 1;
    }
    const std::string root = FileUtils::StripTrailingSeparators(list[1]);
    const std::string file = list[2];
    const std::string exeName = list[3];
    Logger::Info("[Upgrade::UpgradeWmain] TargetRootPath: " + root);
    Logger::Info("[Upgrade::UpgradeWmain] UpgradeFilePath: " + file);
    Logger::Info("[Upgrade::UpgradeWmain] ExeName: " + exeName);
    if (exeName.empty() || exeName.find('/') != std::string::npos || exeName == "." || exeName == "..") {
        Logger::Error("[Upgrade::UpgradeWmain] Invalid ExeName: " + exeName);
        return 1;
    }

    const std::string exePath = FileUtils::JoinPath(root, exeName);
    // Before anything else happens: a package without its maker's signature is never opened.
    const PackageSignature::Result signature =
        PackageSignature::verifyFile(file, PackageSignature::readSidecar(file), PackageSignature::configuredKey());
    if (signature != PackageSignature::Result::Verified) {
        Logger::Error(std::string("[Upgrade::UpgradeWmain] Upgrade refused, ") + PackageSignature::describe(signature)
                      + "; nothing unpacked");
        StartInstalledAgain(exePath, root, kHandOverEndMs);
        return 1;
    }
    Logger::Info("[Upgrade::UpgradeWmain] Package signature verified");

    UpgradeLock lock;
    int error = 0;
    switch (lock.acquire(UpgradeLock::DefaultPath(), error)) {
    case UpgradeLock::Result::Failed:
        Logger::Error("[Upgrade::UpgradeWmain] Failed to create mutex, error code: " + std::to_string(error));
        StartInstalledAgain(exePath, root, kHandOverEndMs);
        return 1;
    case UpgradeLock::Result::HeldByOther:
        Logger::Error("[Upgrade::UpgradeWmain] Another upgrade process is already running");
        return 1;
    case UpgradeLock::Result::Acquired:
        break;
    }
    Logger::Info("[Upgrade::UpgradeWmain] Acquired global mutex: VelmoUpdater.lock");
    Logger::Info("[Upgrade::UpgradeWmain] Creating hidden UpgradeDialog window");
    UpgradeDialog::Instance().Show(false);
    Logger::Info("[Upgrade::UpgradeWmain] Hidden UpgradeDialog window ready");

    const auto failureEnd = [&lock]() {
        UpgradeDialog::Instance().Close();
        lock.release();
        return 1;
    };
    Logger::Info("[Upgrade::UpgradeWmain] Waiting for process exit: " + exeName);
    if (!ProcessManage::WaitProcessExit(exePath)) {
        Logger::Error("[Upgrade::UpgradeWmain] Process is still running, upgrade failed");
        return failureEnd();
    }
    if (!PackageApply::RollBackInterrupted(root)) {
        Logger::Error("[Upgrade::UpgradeWmain] Upgrade failed; keep the package and do not restart Velmo");
        return failureEnd();
    }
    Outcome outcome = Outcome::Refused;
    if (EndsWith(file, ".zip")) {
        Logger::Info("[Upgrade::UpgradeWmain] Zip upgrade");
        outcome = zipUpgrade(root, file);
    } else {
        Logger::Info("[Upgrade::UpgradeWmain] Exe upgrade");
        outcome = exeUpgrade(root, file);
    }
    if (outcome == Outcome::Refused) {
        Logger::Error("[Upgrade::UpgradeWmain] Upgrade refused; the program folder is as it was");
        UpgradeDialog::Instance().Close();
        lock.release();
        StartInstalledAgain(exePath, root, 0);
        return 1;
    }
    if (outcome == Outcome::Broken) {
        Logger::Error("[Upgrade::UpgradeWmain] Upgrade failed; keep the package and do not restart Velmo");
        return failureEnd();
    }
    if (FileUtils::Exists(file)) {
        Logger::Info("[Upgrade::UpgradeWmain] Deleting upgrade file: " + file);
        FileUtils::RemoveFile(file);
    }
    FileUtils::RemoveFile(PackageSignature::sidecarPath(file));
    UpgradeDialog::Instance().Close();
    Logger::Info("[Upgrade::UpgradeWmain] Releasing global mutex: VelmoUpdater.lock");
    lock.release();
    ProcessManage::RunProcessDetached(exePath, {}, root, false);
    return 0;
}
