#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"

namespace henstorm {

/// Binds buttons to a component's handlers from code, as screens do on their first frame.
class ClickBinding {
public:
    /// Adds a listener to `button` (if set) that calls `handler(owner)` while `owner` lives; once the
    /// owner is gone the listener does nothing. Main thread.
    template <class T, class Handler>
    static void Bind(const ComponentRef<Button>& button, T& owner, Handler handler) {
        Button* target = button.Get();
        if (!target) return;
        target->onClick.AddListener([self = ComponentRef<T>(&owner), handler] {
            if (T* live = self.Get()) handler(*live);
        });
    }
};

}  // namespace henstorm
