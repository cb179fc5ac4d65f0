#pragma once

#include <string>
#include <string_view>

#include "platform/scene/FieldDeclaration.h"

namespace henstorm {

/// A plain struct read from a JSON object in scene files (a wave, a path point): its name and fields.
/// One per type, process-wide; filled by `HENSTORM_REGISTER_RECORD`.
template <class R>
class RecordType {
public:
    /// The one entry for R, made on first use.
    static RecordType& Instance() {
        static RecordType type;
        return type;
    }
    const std::string& name() const { return name_; }
    const FieldList<R>& fields() const { return fields_; }
    bool declared() const { return declared_; }

    /// Runs `declare(FieldDeclaration<R>&)` once; used by the registration macro.
    template <class Declare>
    static bool Register(std::string_view name, Declare&& declare) {
        RecordType& type = Instance();
        type.name_ = name;
        type.declared_ = true;
        FieldDeclaration<R> declaration(type.fields_);
        declare(declaration);
        return true;
    }

private:
    std::string name_;
    FieldList<R> fields_;
    bool declared_ = false;
};

/// The declaration handed to a record's registration function.
template <class R>
using RecordDeclaration = FieldDeclaration<R>;

}  // namespace henstorm

/// Declares a record's fields, in its own .cpp at namespace scope:
/// `HENSTORM_REGISTER_RECORD(Wave, [](RecordDeclaration<Wave>& d) { d.Field("count", &Wave::count); });`
#define HENSTORM_REGISTER_RECORD(Type, ...)                         \
    namespace {                                                     \
    [[maybe_unused]] const bool henstormRecord##Type =              \
        ::henstorm::RecordType<Type>::Register(#Type, __VA_ARGS__); \
    }
