#pragma once

#include "support/OwnProcess.h"
#include "support/ScratchFolder.h"

#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

namespace velmo::test::aux {

struct ZipEntry
{
    std::string name;
    std::string data;
    unsigned unixMode = 0; // full st_mode; 0 leaves the entry without Unix attributes
};

// Writes a ZIP file with libzip; entries are stored uncompressed so tests can patch bytes.
bool writeZip(const std::string& path, const std::vector<ZipEntry>& entries);
std::string readFile(const std::string& path);
bool writeFile(const std::string& path, const std::string& data, unsigned mode = 0644);
// Replaces every occurrence of `from` in the file's bytes by `to` (same length).
bool patchFile(const std::string& path, const std::string& from, const std::string& to);
// Path -> "mode content" of files, "dir mode" of folders, "link target" of links, below a folder.
std::map<std::string, std::string> snapshot(const std::string& folder);

using velmo::test::OwnProcess;
using velmo::test::ScratchFolder;

// A copy of sleep under the given path (for a program that runs until it is ended).
bool copySleepTo(const std::string& path);
std::string binDir();

} // namespace velmo::test::aux
