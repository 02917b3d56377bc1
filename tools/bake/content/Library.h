#pragma once

#include "bake/Bake.h"

namespace vesper::bake {

/// The YAML documents of some folders, by name. A document whose name begins with "_" is only a base for others.
class Library {
public:
    struct Document {
        fs::path file;
        Json json;
    };

    Library(Bake& bake, std::initializer_list<std::string_view> folders);

    const std::map<std::string, Document>& documents() const { return _documents; }
    static bool isOnlyBase(std::string_view name) { return name.starts_with('_'); }

    /// The document that `name` names, with its `params` (as changed by `arguments`) and the theme filled in.
    /// An argument that it has no parameter for is handed on to its base.
    Json open(const Json& name, const Json& arguments = {}) const;

private:
    void add(const std::string& name, const fs::path& file, Json json);

    Bake& _bake;
    std::map<std::string, Document> _documents;
};

}  // namespace vesper::bake
