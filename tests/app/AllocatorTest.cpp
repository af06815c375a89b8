#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/Allocator.h"
#include "support/ResidentMemory.h"

namespace {

// The compiler may drop an allocation that nothing reads; this one is read.
void keep(const void* block) { asm volatile("" : : "r"(block) : "memory"); }

constexpr std::size_t kBlockBytes = 16 * 1024;
constexpr long kFilledKib = 64 * 1024;

// Blocks small enough for the heap, as the driver's per-frame blocks are, filled and freed all
// but one allocated after them, which holds them below the heap's top: only a trim hands their
// pages back. Returns that one.
std::unique_ptr<char[]> fillAndFreeHeap()
{
    std::vector<std::unique_ptr<char[]>> blocks;
    for (long kib = 0; kib < kFilledKib; kib += kBlockBytes / 1024) {
        blocks.emplace_back(new char[kBlockBytes]);
        std::fill_n(blocks.back().get(), kBlockBytes, 'x');
        keep(blocks.back().get());
    }
    std::unique_ptr<char[]> last(new char[kBlockBytes]);
    keep(last.get());
    return last;
}

TEST(Allocator, TheTrimsHandFreedHeapMemoryBackToTheSystem)
{
#if !defined(__GLIBC__)
    GTEST_SKIP() << "trims only on glibc";
#elif defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps freed memory in quarantine";
#endif
    const auto heldAfterResize = fillAndFreeHeap();
    const long beforeResizeTrim = residentKib();
    noteFramebufferResized();
    releaseMemoryAfterFrame();
    EXPECT_LT(residentKib(), beforeResizeTrim - kFilledKib / 2);

    const auto heldWhenIdle = fillAndFreeHeap();
    const long beforeIdleTrim = residentKib();
    releaseMemoryAfterFrame(); // a frame without a resize trims nothing
    EXPECT_GT(residentKib(), beforeIdleTrim - kFilledKib / 2);
    releaseMemoryWhenIdle();
    EXPECT_LT(residentKib(), beforeIdleTrim - kFilledKib / 2);
}

TEST(Allocator, TheDriverIsAskedOnceEachTimeTheLoopGoesIdleAfterDrawing)
{
    int asked = 0;
    const auto ask = [&] { ++asked; };
    releaseMemoryAfterFrame();
    releaseMemoryWhenIdle(ask);
    releaseMemoryWhenIdle(ask);
    EXPECT_EQ(asked, 1);
    releaseMemoryAfterFrame();
    releaseMemoryWhenIdle(ask);
    EXPECT_EQ(asked, 2);
}

} // namespace
