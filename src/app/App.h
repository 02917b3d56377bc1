#pragma once

#include "app/BackKeyAction.h"
#include "app/SingletonComponent.h"

#include <cstdint>

namespace vesper {

class Texture;
enum class LogLevel;

/// The application object. It counts frames, hands out the back key and runs the routines that outlive scenes.
/// The first scene makes it.
class App final : public SingletonComponent<App> {
public:
    using BackKeyAction = vesper::BackKeyAction;

    /// Frames a second, read once a second of game time, and memory in mebibytes, each with the worst seen so far.
    /// Managed memory is what the game has allocated; engine memory is its code, libraries and mapped files.
    class Stats {
    public:
        float fps() const { return _fps; }
        float fpsMin() const { return _fpsMin; }
        void setFps(float fps);

        double managedMemory() const { return _managedMemory.value; }
        double managedMemoryMax() const { return _managedMemory.max; }
        void setManagedMemory(double value) { _managedMemory.set(value); }
        double engineMemory() const { return _engineMemory.value; }
        double engineMemoryMax() const { return _engineMemory.max; }
        void setEngineMemory(double value) { _engineMemory.set(value); }
        double totalMemory() const { return _totalMemory.value; }
        double totalMemoryMax() const { return _totalMemory.max; }
        void setTotalMemory(double value) { _totalMemory.set(value); }

    private:
        struct Peak {
            double value = 0;
            double max = 0;

            void set(double newValue);
        };

        float _fps = 0;
        float _fpsMin = 0;
        Peak _managedMemory, _engineMemory, _totalMemory;
    };

    struct LogMessage {
        std::string condition;
        std::string stackTrace;
        std::string type;

        std::string toString() const;
    };

    /// Frames ended since the application object started. It never comes back to 0.
    static uint64_t frameCount();

    static RoutineHandle start(Routine routine, std::function<void()> callback = nullptr);

    /// Only the newest handler is asked, so whatever opened last answers the key.
    static void addBackKeyAction(BackKeyAction action);
    /// Removes the oldest equal entry; false when there is none.
    static bool removeBackKeyAction(const BackKeyAction& action);

    /// Is given the picture and the full path written. After a failure the path is empty, and the picture may be null.
    using CaptureCallback = std::function<void(AssetPtr<Texture>, const std::string&)>;

    /// Captures an area in pixels once this frame has been drawn. Unless `path` is empty, the picture is written there
    /// as a PNG, under the external files folder.
    static void captureScreenshot(const Rect& rect, CaptureCallback callback, std::string path = {});
    static void captureScreenshot(CaptureCallback callback, std::string path = {});
    static void captureScreenshot(const Object& root, int offset, CaptureCallback callback, std::string path = {});
    /// Writes to "Screenshots/", under the date and time.
    static void saveScreenshot();
    static void saveScreenshot(const Rect& rect);
    static void saveScreenshot(const Object& root, int offset);
    /// The pixels that a widget covers, widened by `offset` on every side.
    static Rect calcScreenRect(const Object& root, int offset);

    /// Whether the application runs from its main expansion file.
    static bool isReadyForObb();
    static bool existsObb(bool requirePatchObb);
    static bool existsObb(const std::string& expantionPath, bool requirePatchObb);
    /// False when there is nothing to fetch, or nowhere to put it.
    static bool downloadObb(bool requirePatchObb);

    // For a debug readout. The game draws none, and attaches nothing to `onLogMessage`.

    static constexpr std::size_t maxLogCount = 100;

    static Stats& stats();
    static bool showStats();
    static void setShowStats(bool show);
    /// Keeps the first `maxLogCount` errors.
    static void onLogMessage(std::string condition, std::string stackTrace, LogLevel type);
    static const std::vector<LogMessage>& logMessages();
    static std::size_t logMessageCount() { return logMessages().size(); }
    /// All of them as one text.
    static const std::string& logMessageCache();
    static void clearLogMessages();
    /// In pixels.
    static float scrollbarSize();

private:
    class FPSCounter {
    public:
        static constexpr double fpsUpdateInterval = 1.0;

        void restart();
        void countFrame(Stats& stats);

    private:
        double _lastTime = 0;
        uint32_t _frameCount = 0;
    };

    void onWake() override;
    void onStart() override;
    void onUpdate() override;

    static Routine coCountFrames();
    static void measureMemory();
    static void dispatchBackKey();

    FPSCounter _fps;
};

}  // namespace vesper
