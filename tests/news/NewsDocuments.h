#pragma once

#include <fmt/core.h>

#include <string>

namespace vesper {

/// A news item that serves as its summary and as its detail. The first of two equal keys counts, so
/// `overrides` ("key": value, ...) replaces fields.
inline std::string newsItem(std::string_view id, std::string_view version = "1", std::string_view overrides = {}) {
    return fmt::format(R"({{{2}{3}"project":"brambleon","id":"{0}","targets":["all"],"platforms":["android"],)"
                       R"("date":"2018-01-02","version":"{1}","hasDetail":true,"title":[{{"lang":"en","text":"{0}"}}],)"
                       R"("message":[{{"lang":"en","text":"v{1}"}}]}})",
                       id, version, overrides, overrides.empty() ? "" : ",");
}

}  // namespace vesper
