#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace vesper {

/// A few threads for work that splits into independent pieces, such as the bands of pictures. They live as long as
/// the pool, so that no piece pays for starting a thread, and the allocator keeps no more arenas than there are
/// threads. Whoever submits waits on the futures; a pool of no threads does the work in `submit`.
class WorkerPool {
public:
    /// One thread fewer than the machine has cores, since the submitting thread waits meanwhile or does its own part.
    static unsigned defaultThreads();

    explicit WorkerPool(unsigned threads = defaultThreads());
    /// Finishes the work already submitted.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    template <class Work>
    std::future<std::invoke_result_t<Work>> submit(Work work) {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
        std::future<std::invoke_result_t<Work>> result = task->get_future();
        if (_threads.empty()) {
            (*task)();
            return result;
        }
        {
            const std::scoped_lock lock(_mutex);
            _queue.emplace_back([task] { (*task)(); });
        }
        _wake.notify_one();
        return result;
    }

private:
    void serve();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _queue;
    bool _isStopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace vesper
