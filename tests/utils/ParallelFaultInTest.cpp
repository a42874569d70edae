#include "utils/ParallelFaultIn.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <thread>
#include <vector>

namespace {

// A fresh anonymous mapping: no page is resident before it is touched.
class Mapping
{
public:
    explicit Mapping(size_t bytes) : mBytes(bytes)
    {
        void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        mData = p == MAP_FAILED ? nullptr : static_cast<unsigned char*>(p);
    }
    ~Mapping()
    {
        if (mData) {
            munmap(mData, mBytes);
        }
    }
    unsigned char* data() const { return mData; }

    // One flag per page: resident or not.
    std::vector<bool> residency() const
    {
        const size_t page = size_t(sysconf(_SC_PAGESIZE));
        std::vector<unsigned char> flags((mBytes + page - 1) / page);
        std::vector<bool> resident(flags.size(), false);
        if (mincore(mData, mBytes, flags.data()) == 0) {
            for (size_t i = 0; i < flags.size(); ++i) {
                resident[i] = (flags[i] & 1) != 0;
            }
        }
        return resident;
    }

private:
    size_t mBytes = 0;
    unsigned char* mData = nullptr;
};

const size_t kPage = size_t(sysconf(_SC_PAGESIZE));

} // namespace

// Whoever takes which chunks, every whole page of the range is in once finish() returns, and
// none outside it; written contents stay as they were.
TEST(ParallelFaultIn, EveryWholePageOfTheRangeIsInAfterFinish)
{
    struct Case
    {
        const char* name;
        size_t offset; // from the mapping's start
        size_t bytes;
        bool finishAtOnce; // the owner takes part from the first chunk
    };
    const Case cases[] = {
        {"page aligned, many chunks", kPage * 3, kPage * 2000, false},
        {"owner at once", kPage * 3, kPage * 2000, true},
        {"unaligned ends", kPage * 3 + 100, kPage * 700 - 200, true},
        {"less than a chunk", kPage, kPage * 5, false},
        {"not one whole page", kPage + 10, kPage - 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mapping map(kPage * 2100);
        ASSERT_NE(map.data(), nullptr);
        // A written page before the range keeps its byte; the pages around stay out.
        map.data()[0] = 42;
        ParallelFaultIn faultIn;
        faultIn.start(map.data() + c.offset, c.bytes);
        if (!c.finishAtOnce) {
            for (int spin = 0; spin < 1000 && faultIn.running(); ++spin) {
                std::this_thread::yield();
            }
        }
        faultIn.finish();
        EXPECT_FALSE(faultIn.running());
        const std::vector<bool> resident = map.residency();
        const size_t firstWhole = (c.offset + kPage - 1) / kPage;
        const size_t endWhole = (c.offset + c.bytes) / kPage;
        for (size_t i = 1; i < resident.size(); ++i) {
            const bool inside = i >= firstWhole && i < endWhole;
            ASSERT_EQ(resident[i], inside) << "page " << i;
        }
        EXPECT_EQ(map.data()[0], 42);
    }
}

TEST(ParallelFaultIn, NothingStartedNothingToFinish)
{
    ParallelFaultIn faultIn;
    faultIn.finish();
    EXPECT_FALSE(faultIn.running());
    faultIn.start(nullptr, 4096);
    EXPECT_FALSE(faultIn.running());
    faultIn.finish();
}

// A second range started before the first was finished leaves neither half done.
TEST(ParallelFaultIn, ASecondRangeFinishesTheFirst)
{
    Mapping first(kPage * 600);
    Mapping second(kPage * 600);
    ASSERT_NE(first.data(), nullptr);
    ASSERT_NE(second.data(), nullptr);
    ParallelFaultIn faultIn;
    faultIn.start(first.data(), kPage * 600);
    faultIn.start(second.data(), kPage * 600);
    faultIn.finish();
    for (const Mapping* map : {&first, &second}) {
        const std::vector<bool> resident = map->residency();
        for (size_t i = 0; i < resident.size(); ++i) {
            ASSERT_TRUE(resident[i]) << "page " << i;
        }
    }
}
