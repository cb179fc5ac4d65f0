/*
 * Builds the game's store address from the application's identifier at each call.
 */
#include "framework/core/utils/StoreLinks.h"

#include "platform/engine/Application.h"

namespace henstorm {

std::string StoreLinks::GamePage() {
    return "https://play.google.com/store/apps/details?id=" + Application::identifier();
}

}  // namespace henstorm
