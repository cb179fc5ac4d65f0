/*
 * Decodes a click event by handing its JSON to the codec for call lists.
 */
#include "platform/ui/ButtonClickEventCodec.h"

namespace henstorm {

Applier<ButtonClickEvent> FieldCodec<ButtonClickEvent>::Decode(const nlohmann::json& value,
                                                               FieldContext& context) {
    Applier<std::vector<MethodCall>> calls = FieldCodec<std::vector<MethodCall>>::Decode(value, context);
    // Without this check the lambda would wrap an empty applier and pass for a success.
    if (!calls) return nullptr;
    return [calls = std::move(calls)](ButtonClickEvent& out, const ReferenceResolver& resolver) {
        calls(out.calls, resolver);
    };
}

}  // namespace henstorm
