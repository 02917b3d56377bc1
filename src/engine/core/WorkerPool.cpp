/*
 * Runs queued work on threads that sleep on one condition variable, with the queue and the stop
 * flag guarded by `_mutex`.
 */
#include "engine/core/WorkerPool.h"

#include <algorithm>

namespace vesper {

unsigned WorkerPool::defaultThreads() {
    return std::max(std::thread::hardware_concurrency(), 2u) - 1;
}

WorkerPool::WorkerPool(unsigned threads) {
    for (unsigned i = 0; i < threads; ++i) _threads.emplace_back([this] { serve(); });
}

WorkerPool::~WorkerPool() {
    {
        const std::scoped_lock lock(_mutex);
        _isStopping = true;
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

void WorkerPool::serve() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _isStopping || !_queue.empty(); });
            // Stopping alone ends no thread: it leaves once the queue is empty, so the
            // destructor's joins wait for all queued work.
            if (_queue.empty()) return;
            work = std::move(_queue.front());
            _queue.pop_front();
        }
        work();
    }
}

}  // namespace vesper
