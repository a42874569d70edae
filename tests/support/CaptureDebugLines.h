#pragma once

// Collects the capture cores' debug lines while it lives (header-only: only executables that
// link the capture core include it).
#include "capturecore/CaptureDebug.h"

#include <mutex>
#include <string>
#include <vector>

namespace velmo::test {

class CaptureDebugLines
{
public:
    CaptureDebugLines()
    {
        CaptureDebug::setSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.push_back(line);
        });
    }
    ~CaptureDebugLines() { CaptureDebug::setSink(nullptr); }
    CaptureDebugLines(const CaptureDebugLines&) = delete;
    CaptureDebugLines& operator=(const CaptureDebugLines&) = delete;

    std::vector<std::string> lines() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }
    bool contains(const std::string& line) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& l : m_lines) {
            if (l == line) {
                return true;
            }
        }
        return false;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

} // namespace velmo::test
