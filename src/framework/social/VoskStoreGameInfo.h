#pragma once

#include <string>

#include "framework/social/EStorePublishType.h"
#include "platform/json/JsonRecord.h"

namespace henstorm {

/// The game's entry in one store.
struct VoskStoreGameInfo {
    EStorePublishType StorePublishType = EStorePublishType::GooglePlayStore;
    std::string UrlGameOnStore;
    std::string UrlDeveloperOnStore;
    /// An address (not a link): the mail form builds the "mailto:" link.
    std::string MailTo = "support@henstorm.example";
};
HENSTORM_JSON_RECORD(VoskStoreGameInfo, StorePublishType, UrlGameOnStore, UrlDeveloperOnStore, MailTo)

}  // namespace henstorm
