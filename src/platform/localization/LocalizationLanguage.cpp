/*
 * Registers the language record with the component registry, binding the field "name" to its
 * member.
 */
#include "platform/localization/LocalizationLanguage.h"

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

HENSTORM_REGISTER_RECORD(LocalizationLanguage, [](RecordDeclaration<LocalizationLanguage>& d) {
    d.Field("name", &LocalizationLanguage::name);
})

}  // namespace henstorm
