#pragma once

#include <string>

// Path and file-tree helpers of the auxiliary program (UTF-8 paths, '/' separators).
class FileUtils
{
public:
    static std::string StripTrailingSeparators(const std::string& path);
    static std::string ParentPath(const std::string& path);
    static std::string FileName(const std::string& path);
    static std::string JoinPath(const std::string& folder, const std::string& name);
    static bool Exists(const std::string& path);
    static bool IsDirectory(const std::string& path);
    static bool CreateDirectories(const std::string& path);
    static bool RemoveFile(const std::string& path);
    // Symbolic links are removed, never followed.
    static bool RemovePath(const std::string& path);
    static bool CopyDirectory(const std::string& source, const std::string& target);
    // Valid UTF-8 is kept; every invalid byte becomes U+FFFD.
    static std::string Utf8ToWide(const std::string& text);
    // Writes through a side file and a rename, so readers see the old or the new content.
    static bool WriteFileReplacing(const std::string& path, const std::string& content);
    static bool SyncDirectory(const std::string& folder);
};
