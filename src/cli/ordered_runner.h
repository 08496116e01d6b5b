// RunInOrder: items computed on several threads at once and handed on in the order they came,
// with a bounded number in flight, so that memory does not grow with the length of the input.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace ravelle::cli {

// Settings of one run: `jobs` computing threads (at least 1) and at most `window` items read
// but not yet delivered (at least 1).
struct OrderedRunSettings {
    std::size_t jobs = 1;
    std::size_t window = 1;
};

// Calls `next` for items until it returns nothing, `compute` on each item on one of the
// computing threads, and `deliver` with each result in the order of the items. `next` and
// `deliver` run on the calling thread only; `compute` runs on several threads at once and must
// not share state between calls. An exception from any of the three stops the run: the threads
// are joined, and the first exception is thrown again on the calling thread.
template <typename Item, typename Result>
void RunInOrder(const OrderedRunSettings& settings,
                const std::function<std::optional<Item>()>& next,
                const std::function<Result(const Item&)>& compute,
                const std::function<void(Result&&)>& deliver) {
    const std::size_t jobs = settings.jobs == 0 ? 1 : settings.jobs;
    const std::size_t window = settings.window == 0 ? 1 : settings.window;

    struct Slot {
        std::optional<Item> item;
        std::optional<Result> result;
    };
    std::vector<Slot> slots(window); // item number n lives in slots[n % window]
    std::mutex mutex;
    std::condition_variable workToDo;   // an item was read, or the run ends
    std::condition_variable resultDone; // a result was stored, or a computation failed
    std::size_t read = 0;               // items read
    std::size_t taken = 0;              // items taken by a computing thread
    std::size_t delivered = 0;          // results delivered
    bool ending = false;
    std::exception_ptr computeFailure;

    auto work = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            workToDo.wait(lock, [&] { return ending || taken < read; });
            if (ending) {
                return;
            }
            Slot& slot = slots[taken++ % window];
            lock.unlock();
            std::optional<Result> result;
            std::exception_ptr failure;
            try {
                result.emplace(compute(*slot.item));
            } catch (...) {
                failure = std::current_exception();
            }
            lock.lock();
            if (failure) {
                if (!computeFailure) {
                    computeFailure = failure;
                }
            } else {
                slot.result = std::move(result);
            }
            resultDone.notify_all();
        }
    };

    std::vector<std::thread> threads;
    // Ends and joins the threads however the run ends.
    struct Joiner {
        std::vector<std::thread>& threads;
        std::mutex& mutex;
        bool& ending;
        std::condition_variable& workToDo;
        ~Joiner() {
            {
                const std::lock_guard lock(mutex);
                ending = true;
            }
            workToDo.notify_all();
            for (std::thread& thread : threads) {
                thread.join();
            }
        }
    } joiner{threads, mutex, ending, workToDo};
    for (std::size_t i = 0; i < jobs; ++i) {
        threads.emplace_back(work);
    }

    bool inputDone = false;
    std::unique_lock lock(mutex);
    for (;;) {
        if (computeFailure) {
            std::rethrow_exception(computeFailure);
        }
        Slot& head = slots[delivered % window];
        if (delivered < read && head.result) {
            Result result = std::move(*head.result);
            head.result.reset();
            head.item.reset();
            ++delivered;
            lock.unlock();
            deliver(std::move(result));
            lock.lock();
            continue;
        }
        if (!inputDone && read - delivered < window) {
            lock.unlock();
            std::optional<Item> item = next();
            lock.lock();
            if (item) {
                slots[read % window].item = std::move(item);
                ++read;
                workToDo.notify_one();
            } else {
                inputDone = true;
            }
            continue;
        }
        if (inputDone && delivered == read) {
            return;
        }
        resultDone.wait(
            lock, [&] { return computeFailure || slots[delivered % window].result.has_value(); });
    }
}

} // namespace ravelle::cli
