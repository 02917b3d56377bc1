/*
 * Drives a coroutine and the chain nested in it: `step` recurses to the innermost routine and
 * resumes outwards as each one ends.
 */
#include "engine/core/Routine.h"

namespace vesper {

Routine& Routine::operator=(Routine&& other) noexcept {
    // `previous` destroys the old coroutine on return, once `_handle` holds the new one;
    // self-assignment leaves the routine as it was.
    const Routine previous(std::exchange(_handle, std::exchange(other._handle, nullptr)));
    return *this;
}

Routine::~Routine() {
    if (!_handle) return;
    // A nested routine may borrow the locals of this one, so it goes first.
    _handle.promise().nested = {};
    _handle.destroy();
}

bool Routine::step(const bool* cancelled) {
    if (!_handle) return false;
    promise_type& promise = _handle.promise();
    try {
        // A body that has just yielded a nested routine goes round again, so the nested one starts
        // within the same step.
        do {
            if (promise.nested.step(cancelled)) return true;
            if (cancelled && *cancelled) return true;
            _handle.resume();
            if (promise.failure) std::rethrow_exception(promise.failure);
            if (cancelled && *cancelled) return true;
        } while (promise.nested);
    } catch (...) {
        *this = {};
        throw;
    }
    if (_handle.done()) *this = {};
    return static_cast<bool>(_handle);
}

const Yield& Routine::yielded() const {
    const promise_type& promise = _handle.promise();
    return promise.nested ? promise.nested.yielded() : promise.yielded;
}

}  // namespace vesper
