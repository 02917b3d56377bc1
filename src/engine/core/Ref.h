#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace vesper {

template <class T>
class Ref;

/// Base of everything that a `Ref` can observe.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    /// False once destroyed. Scene objects keep their memory until the frame ends, so code that is
    /// running inside one may still ask.
    bool alive() const { return _life != nullptr; }

protected:
    /// Makes every `Ref` to this read as null, ahead of the destructor.
    void expire() { _life.reset(); }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<void> _life = std::make_shared<char>();
};

[[noreturn]] void throwNullRef();

/// A weak handle that reads as null once its target is destroyed. Using a null `Ref` throws
/// `std::logic_error`. `T` may be incomplete where the handle is only stored, copied or tested, and
/// may be an interface of the tracked object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target) {
        if (target) _life = static_cast<const Tracked*>(target)->_life;
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _target(other.get()), _life(other._life) {}

    T* get() const { return _life.expired() ? nullptr : _target; }
    explicit operator bool() const { return !_life.expired(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (_life.expired()) throwNullRef();
        return _target;
    }

    /// The same target as a `U`; null when it is none.
    template <class U>
    Ref<U> as() const {
        Ref<U> result;
        result._target = dynamic_cast<U*>(get());
        if (result._target) result._life = _life;
        return result;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    template <class U>
    friend class Ref;

    T* _target = nullptr;
    std::weak_ptr<void> _life;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace vesper
