/*
 * Checks that processing a block allocates nothing on the calling thread. The C allocation
 * functions are replaced, or hooked under AddressSanitizer, to raise a counter kept per thread,
 * which the test compares just before and after each block. All blocks go through one processor in
 * order, so they also cover the switch from one setting to the next.
 */
#include "Fixture.h"

namespace
{
// Volatile, since the compiler takes it that malloc changes no variable of ours.
thread_local volatile size_t allocations = 0;

void countAllocation()
{
    allocations = allocations + 1;
}
} // namespace

// Counted at malloc, since JUCE's buffers do not go through operator new.
extern "C"
{
#ifdef __SANITIZE_ADDRESS__
    void __sanitizer_malloc_hook (const volatile void*, size_t)
    {
        countAllocation();
    }
#else
    // glibc's own functions under their second names. Calling malloc from its replacement would
    // recurse without end.
    void* __libc_malloc (size_t);
    void* __libc_calloc (size_t, size_t);
    void* __libc_realloc (void*, size_t);

    void* malloc (size_t size) noexcept
    {
        return countAllocation(), __libc_malloc (size);
    }

    void* calloc (size_t count, size_t size) noexcept
    {
        return countAllocation(), __libc_calloc (count, size);
    }

    void* realloc (void* block, size_t size) noexcept
    {
        return countAllocation(), __libc_realloc (block, size);
    }
#endif
}

TEST (AudioThread, AllocatesNothing)
{
    const size_t atStart = allocations;
    Instance instance ({}, 2, 48000.0, 256);
    ASSERT_GT (size_t { allocations }, atStart) << "allocations are not being counted";

    const struct
    {
        // A change lasts until a later row overrides it, so the row of 1000 samples, more than the
        // 256 prepared for, and the NAN row both run with oversampling at 2.
        Settings change;
        int length = 256;
        float firstSample = 0.5f;
    } blocks[] {
        { {} },
        { { { "gain", 60 } } },
        { { { "oversampling", 1 } } },
        { { { "oversampling", 2 } } },
        { {}, 1000 },
        { {}, 256, NAN },
        { { { "oversampling", 0 } } },
        { { { "power", 0 } } },
        { { { "gain", 10 } } },
    };

    for (const auto& block : blocks)
    {
        auto buffer = noise (2, block.length);
        buffer.setSample (0, 0, block.firstSample);
        instance.set (block.change);

        // Read only now, because making the noise and setting parameters may allocate.
        const size_t before = allocations;
        instance.processor.processBlock (buffer, instance.midi);
        const size_t after = allocations;

        EXPECT_EQ (after, before) << "block " << &block - blocks;
    }
}
