/*
 * Registers the record's two parallel lists under the names scene data uses.
 */
#include "gameplay/Wave.h"

#include "platform/scene/FieldCodec.h"
#include "platform/scene/RecordType.h"

namespace henstorm {

HENSTORM_REGISTER_RECORD(Wave, [](RecordDeclaration<Wave>& d) {
    d.Field("enemyTemplate", &Wave::enemyTemplate);
    d.Field("numberWave", &Wave::numberWave);
});

}  // namespace henstorm
