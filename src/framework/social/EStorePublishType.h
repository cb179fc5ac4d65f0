#pragma once

namespace henstorm {

/// The store a `VoskStoreGameInfo` entry is for.
enum class EStorePublishType { AppleStore = 0, GooglePlayStore = 1, SamsungStore = 2, AmazonStore = 3 };

}  // namespace henstorm
