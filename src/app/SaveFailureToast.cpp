/*
 * Connects the store's save failure callback to the system toast; the callback holds `world` by
 * reference, so `Remove` replaces it with null.
 */
#include "app/SaveFailureToast.h"

#include "platform/sdk/SdkServices.h"
#include "platform/store/SettingsStore.h"

namespace henstorm {

void SaveFailureToast::Install(SettingsStore& store, World& world) {
    store.SetSaveFailureListener(
        [&world](const std::string&) { SdkServices::Of(world).toast().Show(kMessage, false); });
}

void SaveFailureToast::Remove(SettingsStore& store) { store.SetSaveFailureListener(nullptr); }

}  // namespace henstorm
