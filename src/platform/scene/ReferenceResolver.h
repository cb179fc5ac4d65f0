#pragma once

namespace henstorm {

class GameObject;

/// Turns the object indices of a parsed file into the objects of one instance of it, while it is built.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    /// The object built for the file's object at `index`; nullptr when there is none.
    virtual GameObject* ObjectAt(int index) const = 0;
};

}  // namespace henstorm
