#pragma once

#include <string>

// Extraction of upgrade packages. Every entry is checked (safe name, no link or special file,
// CRC, room on disk) before the first byte is written; a refused package writes nothing.
class ZipManage
{
public:
    static bool Unzip(const std::string& zipPath, const std::string& destFolder);
    // The entry name as a path below the destination, or empty when it would leave it
    // (absolute, "..", empty). Backslashes count as separators.
    static std::string SafeRelativePath(const std::string& entryName);
};
