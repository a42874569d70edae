#include "PathTools.h"

#include <climits>
#include <cstdlib>
#include <filesystem>

namespace juxui {

std::string CanonicalizePath(const std::string& path)
{
    if (path.empty()) {
        return path;
    }
    if (char* real = ::realpath(path.c_str(), nullptr)) {
        std::string resolved(real);
        std::free(real);
        return resolved;
    }
    std::filesystem::path full(path);
    if (full.is_relative()) {
        std::error_code ec;
        const std::filesystem::path here = std::filesystem::current_path(ec);
        if (ec) {
            return path;
        }
        full = here / full;
    }
    return full.lexically_normal().string();
}

WString CanonicalizePath(const WString& path)
{
    bool lossless = true;
    const std::string bytes = WideText::toUtf8(path, &lossless);
    if (!lossless) {
        return path;
    }
    return WideText::fromUtf8(CanonicalizePath(bytes));
}

WString FileNameOf(const WString& path)
{
    const size_t slash = path.rfind(u'/');
    return slash == WString::npos ? path : path.substr(slash + 1);
}

} // namespace juxui
