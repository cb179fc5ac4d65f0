/*
 * Builds and links the controller while decoding, so that errors in it surface there and not when
 * an instance is filled. The applier it returns only assigns the finished pointer.
 */
#include "platform/anim/AnimatorControllerCodec.h"

namespace henstorm {
namespace {

// Controller data holds no references, so it is built once, before any instance exists.
class NoObjects : public ReferenceResolver {
public:
    GameObject* ObjectAt(int) const override { return nullptr; }
};

}  // namespace

Applier<std::shared_ptr<const AnimatorController>>
FieldCodec<std::shared_ptr<const AnimatorController>>::Decode(const nlohmann::json& value,
                                                              FieldContext& context) {
    Applier<AnimatorController> fill = FieldCodec<AnimatorController>::Decode(value, context);
    // An empty applier passes the nested decode's failure on.
    if (!fill) return nullptr;
    auto controller = std::make_shared<AnimatorController>();
    fill(*controller, NoObjects{});
    std::string error;
    if (!controller->Link(error)) return context.Fail(error);
    // The controller becomes const only here, since `Link` still had to modify it.
    return AssignValue(std::shared_ptr<const AnimatorController>(std::move(controller)));
}

}  // namespace henstorm
