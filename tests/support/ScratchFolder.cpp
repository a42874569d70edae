#include "ScratchFolder.h"

#include "TestEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace velmo::test {

ScratchFolder::ScratchFolder(const std::string& prefix)
{
    const std::string base = TestEnvironment::home().toStdString();
    std::string pattern = (base.empty() ? std::string("/tmp") : base) + "/" + prefix + ".XXXXXX";
    m_path = ::mkdtemp(pattern.data()) ? pattern : std::string();
}

ScratchFolder::~ScratchFolder()
{
    if (m_path.empty()) {
        return;
    }
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(m_path, ec); it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_directory() && !it->is_symlink()) {
            ::chmod(it->path().c_str(), 0700);
        }
    }
    fs::remove_all(m_path, ec);
}

} // namespace velmo::test
