/*
 * Adds callable methods to a component type, keeping names unique so that FindMethod's first match
 * is the only one.
 */
#include "platform/scene/ComponentType.h"

#include "platform/engine/Log.h"

namespace henstorm {

void ComponentType::AddMethod(Method method) {
    if (FindMethod(method.name)) {
        Log::Error(name_ + ": method '" + method.name + "' is declared twice; the second one is ignored");
        return;
    }
    methods_.push_back(std::move(method));
}

}  // namespace henstorm
