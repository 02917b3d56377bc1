/*
 * Checks that a pool, with threads or with none, runs all pieces, hands results and exceptions
 * over through futures, and empties its queue before it is destroyed.
 */
#include "engine/core/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>

namespace vesper {
namespace {

TEST(WorkerPools, DoEveryPieceAndFinishBeforeTheyGo) {
    for (const unsigned threads : {0u, 3u}) {
        // Declared outside the pool's block because the pieces refer to it until the pool is gone.
        std::atomic<int> done = 0;
        std::vector<std::future<int>> squares;
        {
            WorkerPool pool(threads);
            for (int i = 0; i < 100; ++i) squares.push_back(pool.submit([i, &done] { return ++done, i * i; }));
            EXPECT_EQ(squares[7].get(), 49) << threads;
            std::future<int> failing = pool.submit([]() -> int { throw std::runtime_error("no"); });
            EXPECT_THROW(failing.get(), std::runtime_error);
        }
        EXPECT_EQ(done, 100) << threads;
        EXPECT_EQ(squares[99].get(), 99 * 99);
    }
}

}  // namespace
}  // namespace vesper
