#include "launcher/HandOver.h"

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace HandOver {

namespace {

bool validUtf8(const unsigned char* s)
{
    while (*s) {
        const unsigned char c = *s;
        int follow = 0;
        uint32_t code = 0;
        if (c < 0x80) {
            ++s;
            continue;
        } else if ((c & 0xe0) == 0xc0) {
            follow = 1;
            code = c & 0x1f;
        } else if ((c & 0xf0) == 0xe0) {
            follow = 2;
            code = c & 0x0f;
        } else if ((c & 0xf8) == 0xf0) {
            follow = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        ++s;
        for (int i = 0; i < follow; ++i, ++s) {
            if ((*s & 0xc0) != 0x80) {
                return false;
            }
            code = (code << 6) | (*s & 0x3f);
        }
        static const uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (code < kLeast[follow] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) {
            return false;
        }
    }
    return true;
}

bool appendBigEndian(LaunchBuffer* out, uint32_t value)
{
    const char bytes[4] = {char((value >> 24) & 0xff), char((value >> 16) & 0xff), char((value >> 8) & 0xff),
                           char(value & 0xff)};
    return out->append(bytes, sizeof bytes);
}

void setTimeout(int fd, int option, int ms)
{
    timeval tv{ms / 1000, (ms % 1000) * 1000};
    setsockopt(fd, SOL_SOCKET, option, &tv, sizeof tv);
}

struct Socket
{
    int fd = -1;
    ~Socket()
    {
        if (fd >= 0) {
            close(fd);
        }
    }
};

} // namespace

bool socketPath(const char* runtimeDir, LaunchBuffer* path)
{
    path->clear();
    struct stat st
    {
    };
    if (!runtimeDir || runtimeDir[0] != '/' || stat(runtimeDir, &st) != 0 || !S_ISDIR(st.st_mode) ||
        st.st_uid != getuid() || (st.st_mode & 07777) != 0700) {
        return false;
    }
    if (!path->append(runtimeDir) || !path->push('/') || !path->append(kSocketName)) {
        path->clear();
        return false;
    }
    return true;
}

bool encodeArguments(int argc, char** argv, LaunchBuffer* json)
{
    static const char kHex[] = "0123456789abcdef";
    json->clear();
    json->push('[');
    for (int i = 0; i < argc; ++i) {
        const unsigned char* arg = reinterpret_cast<const unsigned char*>(argv[i]);
        if (!validUtf8(arg)) {
            return false;
        }
        json->append(i ? ",\"" : "\"");
        for (; *arg; ++arg) {
            const unsigned char c = *arg;
            if (c == '"' || c == '\\') {
                json->push('\\');
                json->push(char(c));
            } else if (c < 0x20) {
                json->append("\\u00");
                json->push(kHex[c >> 4]);
                json->push(kHex[c & 0xf]);
            } else {
                json->push(char(c));
            }
        }
        json->push('"');
    }
    json->push(']');
    return !json->failed();
}

bool frame(uint32_t senderId, const char* message, size_t size, LaunchBuffer* out)
{
    out->clear();
    if (size > kMaxMessage) {
        return false;
    }
    appendBigEndian(out, kMagic);
    appendBigEndian(out, senderId);
    appendBigEndian(out, uint32_t(size));
    out->append(message, size);
    return !out->failed();
}

Result send(const char* path, uint32_t senderId, const char* message, size_t size, int timeoutMs)
{
    sockaddr_un address{};
    const size_t pathSize = path ? std::strlen(path) : 0;
    if (pathSize == 0 || pathSize >= sizeof address.sun_path || size > kMaxMessage) {
        return Result::NotTried;
    }
    LaunchBuffer bytes;
    if (!frame(senderId, message, size, &bytes)) {
        return Result::NotTried;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path, pathSize + 1);
    Socket socket;
    socket.fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket.fd < 0) {
        return Result::NotTried;
    }
    // A full backlog makes connect wait, at most this long.
    setTimeout(socket.fd, SO_SNDTIMEO, timeoutMs);
    if (connect(socket.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        return Result::NotTried;
    }
    for (size_t sent = 0; sent < bytes.size();) {
        const ssize_t n = ::send(socket.fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return Result::NotHandedOver;
        }
        sent += size_t(n);
    }
    pollfd wait{socket.fd, POLLIN, 0};
    int ready = 0;
    do {
        ready = poll(&wait, 1, timeoutMs > kAnswerWaitMs ? timeoutMs : kAnswerWaitMs);
    } while (ready < 0 && errno == EINTR);
    char ack = 0;
    if (ready != 1 || read(socket.fd, &ack, 1) != 1 || ack != kAck) {
        return Result::NotHandedOver;
    }
    return Result::HandedOver;
}

} // namespace HandOver
