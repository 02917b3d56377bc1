#pragma once

#include "engine/platform/desktop/DesktopFiles.h"

namespace vesper {

/// Thrown where a real process would have died. It is no `std::exception`, so recovery code does not catch it.
struct ProcessKilled {};

/// Real files, where any single step of an operation can be made to fail or to kill the process. To try them all:
///
///     for (int step = 0;; ++step) {
///         files.killAt(step);
///         try { save(); } catch (const ProcessKilled&) {}
///         if (!files.recover()) break;
///         checkWhatIsOnDisk();
///     }
class TestFiles final : public DesktopFiles {
public:
    using DesktopFiles::DesktopFiles;

    /// Lets `steps` steps pass; the next throws `FileError`, and later ones work again.
    void failAt(int steps) { arm(Fault::Fail, steps); }
    /// Lets `steps` steps pass; from then on, all throw `ProcessKilled`.
    void killAt(int steps) { arm(Fault::Kill, steps); }
    /// From now on nothing can be written, as on a full disk. Reading, renaming and removing still work.
    void fillDisk() { arm(Fault::DiskFull, 0); }
    /// Ends the fault and tells whether it struck.
    bool recover();

    int stepCount() const { return _stepCount; }

    void setHasExternalStorage(bool has) { _hasExternalStorage = has; }
    std::optional<std::string> directory(AppDirectory which) const override;

private:
    enum class Fault { None, Fail, Kill, DiskFull };

    void arm(Fault fault, int steps);
    void beforeStep(FileStep step, const std::string& path) override;
    bool waitsForDisk() const override { return false; }

    Fault _fault = Fault::None;
    int _faultStep = 0;
    int _stepCount = 0;
    bool _struck = false;
    bool _hasExternalStorage = true;
};

}  // namespace vesper
