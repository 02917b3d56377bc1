/*
 * Counts file steps as they are announced to beforeStep and throws at the armed one; recover
 * disarms the fault.
 */
#include "engine/platform/testing/TestFiles.h"

#include <utility>

namespace vesper {

bool TestFiles::recover() {
    _fault = Fault::None;
    return std::exchange(_struck, false);
}

std::optional<std::string> TestFiles::directory(AppDirectory which) const {
    const bool isExternal = which == AppDirectory::ExternalFiles || which == AppDirectory::ExternalCache;
    if (isExternal && !_hasExternalStorage) return std::nullopt;
    return DesktopFiles::directory(which);
}

void TestFiles::arm(Fault fault, int steps) {
    _fault = fault;
    // Counted from now: after 10 steps, a fault armed with 2 lets indices 10 and 11 pass and
    // strikes at 12.
    _faultStep = _stepCount + steps;
    _struck = false;
}

void TestFiles::beforeStep(FileStep step, const std::string& path) {
    const int index = _stepCount++;
    // A dead process does nothing more, so later steps, such as those of clean-up code, throw too.
    if (_fault == Fault::Kill && index >= _faultStep) {
        _struck = true;
        throw ProcessKilled{};
    }
    if ((_fault == Fault::Fail && index == _faultStep) || (_fault == Fault::DiskFull && step == FileStep::Write)) {
        _struck = true;
        throw FileError("Simulated failure at " + path);
    }
}

}  // namespace vesper
