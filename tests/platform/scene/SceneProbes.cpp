/*
 * Binds string names to members of the probe types through member pointers, so that those members
 * can be reached by name. Each registration passes a lambda that receives a declaration object and
 * lists what the type exposes, with numeric limits where they apply. Members left out here, such
 * as ProbeBehaviour::targetWiredAtAwake, get no name.
 */
#include "platform/scene/SceneProbes.h"

#include "platform/scene/ComponentRegistry.h"

namespace henstorm::test {

HENSTORM_REGISTER_RECORD(ProbeWave, [](RecordDeclaration<ProbeWave>& d) {
    d.Field("count", &ProbeWave::count).Range(0, 1000);
    d.Field("delays", &ProbeWave::delays);
    d.Field("kind", &ProbeWave::kind);
});

// The counters presses and lastFloat stay undeclared: they record what the methods did, so a call
// made by name shows its effect there.
HENSTORM_REGISTER_COMPONENT(ProbeTarget, [](ComponentDeclaration<ProbeTarget>& d) {
    d.Field("label", &ProbeTarget::label);
    d.Method("Press", &ProbeTarget::Press);
    d.Method("Add", &ProbeTarget::Add);
    d.Method("SetScale", &ProbeTarget::SetScale);
    d.Method("SetLabel", &ProbeTarget::SetLabel);
});

HENSTORM_REGISTER_COMPONENT(ProbeBehaviour, [](ComponentDeclaration<ProbeBehaviour>& d) {
    // Gives the enumerators their text names. ProbeWave::kind has the same type but is declared in
    // another registration, without a list of its own.
    d.Enum<ProbeKind>({{"Small", ProbeKind::Small}, {"Large", ProbeKind::Large}});
    d.Field("count", &ProbeBehaviour::count).Range(0, 1000);
    d.Field("speed", &ProbeBehaviour::speed).Range(-10, 10);
    d.Field("precise", &ProbeBehaviour::precise);
    d.Field("flag", &ProbeBehaviour::flag);
    d.Field("title", &ProbeBehaviour::title);
    d.Field("kind", &ProbeBehaviour::kind);
    d.Field("kindByNumber", &ProbeBehaviour::kindByNumber);
    d.Field("offset", &ProbeBehaviour::offset);
    d.Field("point", &ProbeBehaviour::point);
    d.Field("tint", &ProbeBehaviour::tint);
    d.Field("other", &ProbeBehaviour::other);
    d.Field("otherRaw", &ProbeBehaviour::otherRaw);
    d.Field("target", &ProbeBehaviour::target);
    d.Field("targetRaw", &ProbeBehaviour::targetRaw);
    d.Field("spawn", &ProbeBehaviour::spawn);
    d.Field("sprite", &ProbeBehaviour::sprite);
    d.Field("clip", &ProbeBehaviour::clip);
    d.Field("numbers", &ProbeBehaviour::numbers);
    d.Field("objects", &ProbeBehaviour::objects);
    d.Field("waves", &ProbeBehaviour::waves);
    d.Field("onClick", &ProbeBehaviour::onClick);
});

}  // namespace henstorm::test
