#pragma once

#include <cstddef>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/scene/ReferenceResolver.h"

namespace henstorm {

class ComponentType;
class Prefab;
class FieldContext;

/// Writes one decoded value into its destination when an instance is built; refs resolve through the
/// resolver. Empty when decoding failed.
template <class X>
using Applier = std::function<void(X& destination, const ReferenceResolver& resolver)>;

/// Decodes one field's JSON value (once, when the file is parsed) into an applier for its owner type.
template <class Owner>
using FieldDecoder = std::function<Applier<Owner>(const nlohmann::json& value, FieldContext& context)>;

/// What field decoders need from the file being parsed: its object ids, templates, component types,
/// and a place to record the first failure with the path inside the field ("[2].count").
class FieldContext {
public:
    virtual ~FieldContext() = default;

    /// Index of the object with this id in the file; -1 when there is none.
    virtual int ObjectIndex(std::string_view id) = 0;
    /// Records that the object at `objectIndex` must carry a component of `type` (checked once every
    /// object of the file has been read).
    virtual void RequireComponent(int objectIndex, const ComponentType& type) = 0;
    /// Records that the object being read must carry a component declaring the callable method `method`
    /// (an animation event calls it on its own object; checked once every object has been read).
    virtual void RequireMethod(std::string method) = 0;
    /// The template with this name, loading it if needed; nullptr with `error` set when it does not load.
    virtual const Prefab* TemplateNamed(std::string_view name, std::string& error) = 0;

    /// The registered component type with this name, or of this C++ type; nullptr when none.
    static const ComponentType* ComponentTypeNamed(std::string_view name);
    static const ComponentType* ComponentTypeOf(std::type_index type);

    /// Records a failure (the first one wins) and returns nullptr, which converts to an empty applier.
    std::nullptr_t Fail(std::string message);
    /// Fails with "expected <what>, got <the value>".
    std::nullptr_t Expected(std::string_view what, const nlohmann::json& got);
    /// Reads an integer in [min, max] (a float with an integral value counts); fails otherwise.
    bool ReadInteger(const nlohmann::json& value, long long min, long long max, long long& out);
    /// Reads any number; fails otherwise.
    bool ReadNumber(const nlohmann::json& value, double& out);

    /// The first recorded failure, empty if none.
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }
    /// The path inside the field being read now ("[2].count"), empty at the field itself.
    const std::string& path() const { return path_; }
    /// Where inside the field the failure happened ("[2].count"), empty at the field itself.
    const std::string& failurePath() const { return failurePath_; }
    void ClearFailure() { failure_.clear(), failurePath_.clear(); }

    /// Extends the path inside the current field while it lives.
    class PathScope {
    public:
        PathScope(FieldContext& context, std::string_view step)
            : context_(context), size_(context.path_.size()) {
            context.path_ += step;
        }
        ~PathScope() { context_.path_.resize(size_); }
        PathScope(const PathScope&) = delete;
        PathScope& operator=(const PathScope&) = delete;

    private:
        FieldContext& context_;
        std::size_t size_;
    };

private:
    std::string path_, failure_, failurePath_;
};

}  // namespace henstorm
