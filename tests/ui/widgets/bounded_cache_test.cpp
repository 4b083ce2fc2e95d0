// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/bounded_cache.h"

#include <cstddef>
#include <gtest/gtest.h>

namespace {

// Counts how often a result is made, to tell a result kept from one made again.
struct CountedCache {
    TBoundedCache<int, int> Cache;
    int Made = 0;
    int Get(int key) {
        return Cache.Get(key, [this, key] {
            ++Made;
            return key * 2;
        });
    }
};

TEST(BoundedCacheTest, KeepsAResultUntilItIsFullThenStartsOver) {
    constexpr int Limit = static_cast<int>(TBoundedCache<int, int>::Limit);
    CountedCache cache;
    for (int key = 0; key < Limit; ++key)
        EXPECT_EQ(cache.Get(key), key * 2);
    for (int key = 0; key < Limit; ++key)
        EXPECT_EQ(cache.Get(key), key * 2);
    EXPECT_EQ(cache.Made, Limit) << "every result made once while it was not full";

    // One more key finds it full: it is emptied, and the first key is made again.
    EXPECT_EQ(cache.Get(Limit), Limit * 2);
    EXPECT_EQ(cache.Get(0), 0);
    EXPECT_EQ(cache.Made, Limit + 2);
    EXPECT_EQ(cache.Get(Limit), Limit * 2);
    EXPECT_EQ(cache.Made, Limit + 2) << "what was asked for after it started over is kept";
}

} // namespace
