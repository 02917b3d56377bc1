#pragma once

#include <any>
#include <functional>

namespace vesper {

/// An answer to the back key, which says true when it is done and may be removed. Two are equal when they call the
/// same operation on the same object, so `{this, &Dialog::onBack}` both adds a handler and removes it.
class BackKeyAction {
public:
    BackKeyAction(bool (*function)()) : BackKeyAction(function, function) {}

    /// `target` must remove the action before it is destroyed.
    template <class T>
    BackKeyAction(std::type_identity_t<T>* target, bool (T::*method)())
        : BackKeyAction(std::bind_front(method, target), std::pair(target, method)) {}

    bool operator()() const { return _call(); }
    bool operator==(const BackKeyAction& other) const { return _isSame(other._identity); }

private:
    template <class Identity>
    BackKeyAction(std::function<bool()> call, Identity identity)
        : _call(std::move(call)), _identity(identity), _isSame([identity](const std::any& other) {
              const Identity* typed = std::any_cast<Identity>(&other);
              return typed && *typed == identity;
          }) {}

    std::function<bool()> _call;
    std::any _identity;
    std::function<bool(const std::any&)> _isSame;
};

}  // namespace vesper
