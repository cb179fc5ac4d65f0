/*
 * Looks up event tokens by key and declares the attribution settings to the scene system, which
 * fills them from scene data. The records are declared from the inside out: the key and value
 * pair, the settings holding a list of pairs, then the component.
 */
#include "framework/analytics/AdjustManager.h"

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

std::string AdjustManager::GetEventToken(const std::string& keyEvent) const {
    // Searches in list order, so the first of two equal keys wins.
    for (const auto& parameter : _adjustComponentAndroid.ListParamaters)
        if (parameter.Key == keyEvent) return parameter.Value;
    return "";
}

HENSTORM_REGISTER_RECORD(OrrinParamaterComponent, [](RecordDeclaration<OrrinParamaterComponent>& d) {
    d.Field("Key", &OrrinParamaterComponent::Key);
    d.Field("Value", &OrrinParamaterComponent::Value);
})

HENSTORM_REGISTER_RECORD(AdjustComponent, [](RecordDeclaration<AdjustComponent>& d) {
    d.Field("TokenId", &AdjustComponent::TokenId);
    d.Field("ListParamaters", &AdjustComponent::ListParamaters);
})

HENSTORM_REGISTER_COMPONENT(AdjustManager, [](ComponentDeclaration<AdjustManager>& d) {
    d.Field("_adjustComponentAndroid", &AdjustManager::_adjustComponentAndroid);
    d.Field("_adjustComponentIos", &AdjustManager::_adjustComponentIos);
})

}  // namespace henstorm
