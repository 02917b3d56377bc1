#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace vesper {

class Device;
class JavaObject;

/// Released with its last copy.
using JavaRef = std::shared_ptr<JavaObject>;
using JavaRunnable = std::function<void()>;
using JavaValue = std::variant<std::monostate, int, std::string, JavaRef, JavaRunnable>;
using JavaArguments = std::vector<JavaValue>;

/// A missing class, method or field, or a value of the wrong type.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
T fromJava(const JavaValue& value) {
    if (const T* typed = std::get_if<T>(&value)) return *typed;
    throw JavaError("A Java value is of another type.");
}

/// An object on the phone's Java side, or a class with its static members. Every failure throws `JavaError`.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    template <class T>
    T get(const std::string& field) {
        return fromJava<T>(read(field));
    }
    template <class Result = std::monostate>
    Result call(const std::string& method, const JavaArguments& arguments = {}) {
        return fromJava<Result>(invoke(method, arguments));
    }

protected:
    virtual JavaValue read(const std::string& field) = 0;
    virtual JavaValue invoke(const std::string& method, const JavaArguments& arguments) = 0;
};

/// The class whose static field "currentActivity" holds the running activity.
constexpr const char* javaPlayerClass = "jp.quorvalin.vesperlock.Player";

/// For a device without Java: the few classes that the game uses, answered by `device`. The main thread is its UI
/// thread, so a runnable posted there runs at once.
JavaRef findStandInJavaClass(Device& device, const std::string& name);

}  // namespace vesper
