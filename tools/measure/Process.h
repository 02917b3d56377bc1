#pragma once

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

/// What the running process has used, and how a figure is handed to tools/benchmark. It is all in this header because
/// the bare window must link nothing but SDL.
namespace vesper::process {

/// Since 1970, like the shell's `EPOCHREALTIME`.
inline double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// Of all its threads.
inline double cpuSeconds() {
    timespec time{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

inline double mebibytesOf(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("the system does not report " + field);
}

inline double residentMebibytes() {
    return mebibytesOf("VmRSS:");
}

inline double peakMebibytes() {
    return mebibytesOf("VmHWM:");
}

inline void printFigure(const std::string& name, double value) {
    std::printf("figure %s %f\n", name.c_str(), value);
    std::fflush(stdout);
}

}  // namespace vesper::process
