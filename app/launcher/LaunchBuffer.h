#pragma once

#include <cstddef>

// A growable run of bytes on the C library's heap, always followed by a NUL. The program's own
// start links no C++ runtime (loading it took about as long as the whole hand-over), so nothing
// here may throw or use the standard library's containers.
class LaunchBuffer
{
public:
    LaunchBuffer() = default;
    ~LaunchBuffer();
    LaunchBuffer(const LaunchBuffer&) = delete;
    LaunchBuffer& operator=(const LaunchBuffer&) = delete;

    // False once any growth failed; what was there before stays.
    bool append(const char* bytes, size_t count);
    bool append(const char* text);
    bool push(char byte) { return append(&byte, 1); }
    void clear();

    const char* data() const { return mData ? mData : ""; }
    size_t size() const { return mSize; }
    bool empty() const { return mSize == 0; }
    bool failed() const { return mFailed; }

private:
    bool reserve(size_t total);

    char* mData = nullptr;
    size_t mSize = 0;
    size_t mCapacity = 0;
    bool mFailed = false;
};
