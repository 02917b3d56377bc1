/*
 * Answers lookups of Java classes from tables built in memory. `findStandInJavaClass` picks a
 * class by name and returns an object whose fields hold values and whose methods hold functions;
 * `get` and `call` of the base class reach them through `read` and `invoke`, and an object can
 * itself be a value in another's table. Facts such as the package name are copied when the tables
 * are built, while the toast keeps a reference to the device, which must therefore outlive it.
 */
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Java.h"

#include <algorithm>
#include <map>

namespace vesper {
namespace {

constexpr const char* activityClass = "android.app.Activity";
constexpr const char* contextClass = "android.content.Context";

/// A Java object written out as tables of its members.
class JavaStandIn final : public JavaObject {
public:
    struct Members {
        /// Its class, and those that it can be cast to.
        std::vector<std::string> classes;
        std::map<std::string, JavaValue> fields;
        std::map<std::string, std::function<JavaValue(const JavaArguments&)>> methods;
    };

    explicit JavaStandIn(Members members) : _members(std::move(members)) {}

    bool isA(const std::string& className) const { return std::ranges::count(_members.classes, className) > 0; }

private:
    JavaValue read(const std::string& field) override { return find(_members.fields, field); }
    JavaValue invoke(const std::string& method, const JavaArguments& arguments) override {
        // The argument list is passed on unchecked; each method detects missing or mistyped
        // arguments through `argument`.
        return find(_members.methods, method)(arguments);
    }

    template <class Member>
    static const Member& find(const std::map<std::string, Member>& members, const std::string& name) {
        const auto found = members.find(name);
        if (found == members.end()) throw JavaError("No such Java member: " + name);
        return found->second;
    }

    Members _members;
};

JavaRef makeObject(JavaStandIn::Members members) {
    return std::make_shared<JavaStandIn>(std::move(members));
}

// An index past the end reads as an empty value, so a list that is too short fails the type check
// in `fromJava` just as a wrong type does.
template <class T>
T argument(const JavaArguments& arguments, std::size_t index) {
    return fromJava<T>(index < arguments.size() ? arguments[index] : JavaValue());
}

// The value is fixed when the table is built. A captured `JavaRef` hands out the same object on
// each call.
auto returning(JavaValue value) {
    return [value = std::move(value)](const JavaArguments&) { return value; };
}

JavaValue runOnUiThread(const JavaArguments& arguments) {
    // Taken outside the `try`, so a wrong argument still throws to the caller, while a failure
    // inside the runnable is only logged.
    const auto runnable = argument<JavaRunnable>(arguments, 0);
    try {
        runnable();
    } catch (const std::exception& error) {
        // On a phone the poster has long since returned.
        logError("{}", error.what());
    }
    return {};
}

JavaRef makeActivity(const Device& device) {
    const JavaRef info = makeObject({.fields = {{"targetSdkVersion", device.targetSdkLevel()}}});
    // Lists the context class alone, so casting the application to an activity throws, whereas the
    // activity casts to both.
    const JavaRef application = makeObject({
        .classes = {contextClass},
        .methods = {{"getPackageName", returning(device.packageName())}, {"getApplicationInfo", returning(info)}},
    });
    return makeObject({
        .classes = {activityClass, contextClass},
        .methods = {{"getPackageName", returning(device.packageName())},
                    {"getApplicationInfo", returning(info)},
                    {"getApplicationContext", returning(application)},
                    {"runOnUiThread", runOnUiThread}},
    });
}

// The text and the length are checked here, but nothing appears until `show` is called. The
// context, argument 0, is ignored.
JavaValue makeText(Device& device, const JavaArguments& arguments) {
    const auto show = [&device, text = argument<std::string>(arguments, 1),
                       isLong = argument<int>(arguments, 2) != 0](const JavaArguments&) {
        device.showToast(text, isLong);
        return JavaValue();
    };
    return makeObject({.methods = {{"show", show}}});
}

JavaValue forName(const JavaArguments& arguments) {
    const auto name = argument<std::string>(arguments, 0);
    if (name != activityClass && name != contextClass) throw JavaError("No such Java class: " + name);

    const auto cast = [name](const JavaArguments& values) {
        const auto object = std::dynamic_pointer_cast<JavaStandIn>(argument<JavaRef>(values, 0));
        // A null reference passes, as it does in a Java cast.
        if (object && !object->isA(name)) throw JavaError("Cannot cast to " + name);
        return values.front();
    };
    return makeObject({.methods = {{"cast", cast}}});
}

}  // namespace

JavaRef findStandInJavaClass(Device& device, const std::string& name) {
    if (name == javaPlayerClass) return makeObject({.fields = {{"currentActivity", makeActivity(device)}}});
    if (name == "android.os.Build$VERSION") return makeObject({.fields = {{"SDK_INT", device.sdkLevel()}}});
    if (name == "java.lang.Class") return makeObject({.methods = {{"forName", forName}}});
    if (name == "android.widget.Toast") {
        return makeObject({.methods = {{"makeText", std::bind_front(makeText, std::ref(device))}}});
    }
    throw JavaError("No such Java class: " + name);
}

}  // namespace vesper
