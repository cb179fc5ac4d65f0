#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/FieldContext.h"
#include "platform/scene/SceneDescription.h"

namespace henstorm {

class PrefabLibrary;

/// Reads a scene or template file into a checked `SceneDescription`. Every problem (bad JSON, unknown
/// component, field or method, wrong type, dangling reference, duplicate id, unknown template) ends
/// the read with one line naming the file, the object id, the component and the field. Main thread.
class SceneParser : private FieldContext {
public:
    /// A scene may have many roots; a template file has exactly one.
    enum class FileKind { Scene, Template };

    /// Reads `<folder>/<name>.json`; `name` must be a plain file name (letters, digits, `_ - . space`).
    static std::unique_ptr<SceneDescription> ParseFile(const std::string& folder, std::string_view name,
                                                       FileKind kind, PrefabLibrary& templates,
                                                       std::string& error);
    /// Parses file text; `file` names it in messages. nullptr with `error` set when it does not load.
    static std::unique_ptr<SceneDescription> Parse(std::string_view text, std::string file, FileKind kind,
                                                   PrefabLibrary& templates, std::string& error);

private:
    // Quoted only when a message shows it: most files hold no error.
    struct Location {
        std::string id;  // empty before the object's id is known
        int index = -1;  // the object's place in the file, shown as #n while its id is unknown
        std::string component;
        std::string field;
    };
    struct Requirement {
        int object;
        const ComponentType* type;
        Location where;
    };
    struct MethodRequirement {
        int object;
        std::string method;
        Location where;
    };

    SceneParser(std::string file, FileKind kind, PrefabLibrary& templates);

    int ObjectIndex(std::string_view id) override;
    void RequireComponent(int objectIndex, const ComponentType& type) override;
    void RequireMethod(std::string method) override;
    const Prefab* TemplateNamed(std::string_view name, std::string& error) override;

    bool Read(std::string_view text);
    bool ReadIds(const nlohmann::json& objects);
    bool ReadObject(const nlohmann::json& value, ObjectDescription& out);
    bool ReadTemplate(const nlohmann::json& value, ObjectDescription& out);
    bool ReadTransform(const nlohmann::json& value, ObjectDescription& out);
    bool ReadComponent(const nlohmann::json& value, ComponentDescription& out);
    bool ReadOverrides(const nlohmann::json& value, const ObjectDescription& instance,
                       std::vector<ComponentDescription>& out);
    bool ReadFields(const nlohmann::json& value, ComponentDescription& out);
    template <class X>
    bool ReadValue(const nlohmann::json& value, std::string_view field, X& out);
    bool CheckHierarchy();
    bool CheckRequirements();
    /// Whether a component of `object`, or of its template's root, passes `test`.
    bool AnyComponentOf(const ObjectDescription& object,
                        const std::function<bool(const ComponentType&)>& test) const;
    bool HasComponent(const ObjectDescription& object, const ComponentType& type) const;
    bool HasMethod(const ObjectDescription& object, std::string_view method) const;

    /// Records the error at the current location; returns false.
    bool Fail(std::string_view message);
    /// Records the field decoder's failure at the current location.
    bool FailFromField();
    std::string Describe(const Location& where, std::string_view message) const;

    std::string file_;
    FileKind kind_;
    PrefabLibrary& templates_;
    std::unique_ptr<SceneDescription> description_;
    std::unordered_map<std::string, int> ids_;
    std::vector<Requirement> requirements_;
    std::vector<MethodRequirement> methodRequirements_;
    int objectIndex_ = -1;  // the object being read
    Location location_;
    std::string error_;
};

}  // namespace henstorm
