#include "AuxiliaryFixtures.h"

#include "support/TestEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace fs = std::filesystem;

namespace velmo::test::aux {

bool writeZip(const std::string& path, const std::vector<ZipEntry>& entries)
{
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) {
        return false;
    }
    for (const ZipEntry& entry : entries) {
        zip_int64_t index = -1;
        if (!entry.name.empty() && entry.name.back() == '/') {
            index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
            index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
            if (index < 0) {
                zip_source_free(source);
            }
        }
        if (index < 0) {
            zip_discard(archive);
            return false;
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        if (entry.unixMode != 0) {
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(entry.unixMode) << 16);
        }
    }
    return zip_close(archive) == 0;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool writeFile(const std::string& path, const std::string& data, unsigned mode)
{
    fs::create_directories(fs::path(path).parent_path());
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << data;
        if (!out) {
            return false;
        }
    }
    return ::chmod(path.c_str(), mode) == 0;
}

bool patchFile(const std::string& path, const std::string& from, const std::string& to)
{
    std::string bytes = readFile(path);
    bool changed = false;
    for (size_t pos = 0; (pos = bytes.find(from, pos)) != std::string::npos; pos += to.size()) {
        bytes.replace(pos, from.size(), to);
        changed = true;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return changed && static_cast<bool>(out);
}

std::map<std::string, std::string> snapshot(const std::string& folder)
{
    std::map<std::string, std::string> result;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); it != fs::recursive_directory_iterator(); ++it) {
        const std::string relative = fs::relative(it->path(), folder).string();
        struct stat st {};
        ::lstat(it->path().c_str(), &st);
        const std::string mode = std::to_string(st.st_mode & 07777);
        if (S_ISLNK(st.st_mode)) {
            result[relative] = "link " + fs::read_symlink(it->path()).string();
        } else if (S_ISDIR(st.st_mode)) {
            result[relative] = "dir " + mode;
        } else {
            result[relative] = mode + " " + readFile(it->path());
        }
    }
    return result;
}

bool copySleepTo(const std::string& path)
{
    fs::create_directories(fs::path(path).parent_path());
    std::error_code ec;
    fs::copy_file("/bin/sleep", path, fs::copy_options::overwrite_existing, ec);
    return !ec && ::chmod(path.c_str(), 0755) == 0;
}

std::string binDir()
{
    return velmo::test::TestEnvironment::binDir().toStdString();
}

} // namespace velmo::test::aux
