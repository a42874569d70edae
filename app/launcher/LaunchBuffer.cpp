#include "launcher/LaunchBuffer.h"

#include <cstdlib>
#include <cstring>

LaunchBuffer::~LaunchBuffer()
{
    std::free(mData);
}

bool LaunchBuffer::reserve(size_t total)
{
    if (total < mSize || total == size_t(-1)) { // the sum wrapped, or no room for the NUL
        mFailed = true;
        return false;
    }
    if (total + 1 <= mCapacity) {
        return true;
    }
    size_t capacity = mCapacity ? mCapacity : 64;
    while (capacity < total + 1) {
        if (capacity > size_t(-1) / 2) {
            capacity = total + 1;
            break;
        }
        capacity *= 2;
    }
    char* grown = static_cast<char*>(std::realloc(mData, capacity));
    if (!grown) {
        mFailed = true;
        return false;
    }
    mData = grown;
    mCapacity = capacity;
    return true;
}

bool LaunchBuffer::append(const char* bytes, size_t count)
{
    if (count == 0) {
        return !mFailed;
    }
    if (!reserve(mSize + count)) {
        return false;
    }
    std::memcpy(mData + mSize, bytes, count);
    mSize += count;
    mData[mSize] = '\0';
    return !mFailed;
}

bool LaunchBuffer::append(const char* text)
{
    return append(text, std::strlen(text));
}

void LaunchBuffer::clear()
{
    mSize = 0;
    mFailed = false;
    if (mData) {
        mData[0] = '\0';
    }
}
