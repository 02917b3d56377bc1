#pragma once

#include <string_view>

/// Checks and messages for whoever is at the debugger. They are silent: what must be seen goes through `Log`.
namespace vesper::DebugUtil {

inline void pause() {}
inline void assertThat(bool /*status*/, std::string_view /*message*/ = {}) {}
inline void log(std::string_view /*message*/) {}
inline void warning(std::string_view /*message*/) {}
inline void error(std::string_view /*message*/) {}

void logFormat(std::string_view /*format*/, const auto&... /*args*/) {}
void warningFormat(std::string_view /*format*/, const auto&... /*args*/) {}
void errorFormat(std::string_view /*format*/, const auto&... /*args*/) {}

}  // namespace vesper::DebugUtil
