#pragma once

#include <string>

namespace velmo::test {

// A private temporary folder below the test's home, removed with everything below it (folders
// a test made read-only too).
class ScratchFolder
{
public:
    explicit ScratchFolder(const std::string& prefix = "scratch");
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

} // namespace velmo::test
